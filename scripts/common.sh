# What run, test and bench share. Sourced, not run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [PACKAGE...]: installs those of packages.txt, and those named, that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$root/scripts/packages.txt") "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$root/$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
  ninja -C "$folder" "$@"
}
