"""Finds what the guides point to and the tree no longer holds: a link to a file or a heading that is gone, a path in
backticks that names no file or folder, and a name of the code in backticks that no source holds.

A word in backticks is a path where it has a "/" after the name of a file or folder of the tree (`base/limits.h`,
`zulamp/erde1`), or is a file name with the extension of a source (`range_search.h`). It is looked for from the top of
the tree, from the guide's folder and from src/, and then as the end of a path of the tree, so that `tracing.h` and
`engine/shrinking.h` are found where the text around them says; a last name may leave out its extension. `<name>`,
`{a,b}` and `*` stand for any name, and at least one path must fit. A resource of `000/` or `bmp/` is looked for in
data/, or among the names that the packer and the generators write. What the build makes (`build/…`), what lies
outside the tree (`~/…`, `/usr/…`) and code blocks are not checked.

A name in backticks is checked where it is one of the code beyond doubt: qualified (`base::loadText`, `Place::Edge`),
called (`searchRange(term, a, b)`) or written in camel case (`holdsUnsavedWork`). It must be a word of a source of
src/, tools/, tests/ or bench/, and a name qualified by a namespace of ours a word of a source that opens it, so that a
routine moved to another layer is not named by its old one."""

import fnmatch
import pathlib
import re

GUIDES = ["README.md", "docs/**/*.md", "data/*/README.md", "data/SOURCES.md"]
SKIPPED = {".git", ".cache", "node_modules", "__pycache__"}
SOURCE_NAME = re.compile(r"[\w<>{}*,.+-]+\.(?:h|cpp|md|txt|tsv|py|json|cmake|js|sh)")
PATH = re.compile(r"[\w.<>{}*,+-]+/[\w./<>{}*,+-]*")
PATTERN = re.compile(r"<[^<>]*>|\{[^{}]*\}")
LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
CODE = re.compile(r"`([^`\n]+)`")
FENCE = re.compile(r"^ {0,3}(```|~~~).*?^ {0,3}\1[^\n]*$", re.S | re.M)
NAMESPACE = re.compile(r"^\s*namespace ([a-z_]\w*(?:::[a-z_]\w*)*) \{", re.M)
QUALIFIED = re.compile(r"\b([a-z_]\w*)::([A-Za-z_]\w*)")
LIBRARIES = {"std", "fmt", "testing", "benchmark"}  # namespaces that our sources only extend


class Tree:
    """The files and folders of the tree, relative to its top, and the text of a guide among them."""

    def __init__(self, paths, read, made=(), words=(), spaces=None):
        self.paths = set(paths)
        self.read = read
        self.made = set(made)  # the resources that the packer and the generators write
        self.words = set(words)  # the names that the sources hold
        self.spaces = spaces or {}  # by namespace, the names that the sources which open it hold
        self.by_name = {}
        for path in self.paths:
            name = path.rsplit("/", 1)[-1]
            for key in {name, name.split(".", 1)[0]}:
                self.by_name.setdefault(key, []).append(path)

    def holds(self, path):
        return path.rstrip("/") in self.paths

    def names(self, name):
        return name in self.by_name

    def ends_with(self, tail):
        """Whether a path of the tree ends with the tail, whose last name may leave out its extension."""
        tail = tail.rstrip("/")
        for path in self.by_name.get(tail.rsplit("/", 1)[-1], []):
            for whole in (path, path.rsplit(".", 1)[0]):
                if whole == tail or whole.endswith("/" + tail):
                    return True
        return False

    def matches(self, pattern):
        if "/" not in pattern:
            return any(fnmatch.fnmatchcase(path.rsplit("/", 1)[-1], pattern) for path in self.paths)
        return any(fnmatch.fnmatchcase(path, pattern) for path in self.paths)


def tree_of(root):
    paths = []
    for path in root.rglob("*"):
        parts = path.relative_to(root).parts
        if not parts[0].startswith("build") and not SKIPPED.intersection(parts):
            paths.append("/".join(parts))
    made = set()
    for tool in [*(root / "tools/packer").rglob("*.cpp"), *(root / "tools/generators").rglob("*.cpp")]:
        quoted = re.findall(r'"([\w./-]+)"', tool.read_text(encoding="utf-8"))
        made.update(name.rsplit("/", 1)[-1] for name in quoted)
    words, spaces = set(), {}
    for top in ("src", "tools", "tests", "bench"):
        for source in [*(root / top).rglob("*.h"), *(root / top).rglob("*.cpp")]:
            text = source.read_text(encoding="utf-8")
            held = set(re.findall(r"[A-Za-z_]\w*", text))
            words.update(held)
            for opened in NAMESPACE.findall(text):
                for space in opened.split("::"):
                    spaces.setdefault(space, set()).update(held)
    return Tree(paths, lambda guide: (root / guide).read_text(encoding="utf-8"), made, words, spaces)


def prose(text):
    """The text with its code blocks blanked, lines kept."""
    return FENCE.sub(lambda block: re.sub(r"[^\n]", " ", block.group(0)), text)


def slug(heading):
    """The anchor of a heading, as the usual renderers of these guides make it."""
    words = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return words.replace(" ", "-")


def anchors(text):
    found, seen = set(), {}
    for heading in re.findall(r"^#{1,6}\s+(.+?)\s*#*\s*$", prose(text), re.M):
        anchor = slug(heading)
        count = seen.get(anchor, 0)
        seen[anchor] = count + 1
        found.add(anchor if count == 0 else f"{anchor}-{count}")
    return found


def normalised(path):
    """The path with its "a/../" steps taken, or None where it leaves the tree."""
    parts = []
    for part in path.split("/"):
        if part == "..":
            if not parts:
                return None
            parts.pop()
        elif part not in ("", "."):
            parts.append(part)
    return "/".join(parts)


def is_path(word, tree):
    if "/" not in word:
        return bool(SOURCE_NAME.fullmatch(word))
    first = word.split("/", 1)[0]
    return bool(PATH.fullmatch(word)) and (tree.names(first) or PATTERN.search(first) is not None)


def known(word, folder, tree):
    """Whether a path in backticks names something of the tree, or is not one to check."""
    if word.startswith("build/") or "…" in word:
        return True
    bases = ("data/",) if word.startswith(("000/", "bmp/")) else ("", folder, "src/")
    if PATTERN.search(word) or "*" in word:
        pattern = PATTERN.sub("*", word).rstrip("/")
        return any(tree.matches(base + pattern) for base in ("/" in pattern and bases or ("",)))
    if word.startswith(("000/", "bmp/")):
        name = word.rstrip("/").rsplit("/", 1)[-1]
        return tree.holds("data/" + word) or tree.matches("data/" + word.rstrip("/") + ".*") or name in tree.made
    return any(tree.holds(base + word) for base in bases) or tree.ends_with(word)


def code_names(span):
    """The names in a span of code that are names of the code beyond doubt; capitals alone are words of the terms."""
    for match in re.finditer(r"[A-Za-z_]\w*", span):
        name, before, after = match.group(0), span[:match.start()], span[match.end():]
        if name.isupper():
            continue
        if before.endswith("::") or after.startswith(("::", "(")) or re.search(r"[a-z][A-Z]", name):
            yield name


def findings(text, guide, tree):
    """(line, what) for each link and path of the guide that the tree does not hold."""
    folder = guide.rsplit("/", 1)[0] + "/" if "/" in guide else ""
    body = prose(text)
    for match in LINK.finditer(body):
        target = match.group(1)
        if re.match(r"[a-z]+:", target):
            continue
        file, _, anchor = target.partition("#")
        line = body.count("\n", 0, match.start()) + 1
        linked = normalised(folder + file) if file else guide
        if linked is None or not tree.holds(linked):
            yield line, f"links to {target}, which is not there"
        elif anchor and linked.endswith(".md") and anchor not in anchors(tree.read(linked)):
            yield line, f"links to {target}, but {linked} has no such heading"
    for match in CODE.finditer(body):
        line = body.count("\n", 0, match.start()) + 1
        for word in match.group(1).split():
            if is_path(word, tree):
                if not known(word, folder, tree):
                    yield line, f"names {word}, which is not in the tree"
                continue
            for name in code_names(word):
                if name not in tree.words:
                    yield line, f"names {name}, which no source holds"
            for space, name in QUALIFIED.findall(word):
                if space in tree.spaces and space not in LIBRARIES and name not in tree.spaces[space]:
                    yield line, f"names {space}::{name}, which no source of the namespace {space} holds"


def problems(root):
    yield from self_check()
    tree = tree_of(root)
    for pattern in GUIDES:
        for file in sorted(root.glob(pattern)):
            guide = file.relative_to(root).as_posix()
            for line, what in findings(file.read_text(encoding="utf-8"), guide, tree):
                yield f"{guide}:{line}: {what}"


# A small tree, and guides in its docs/ that the check must fault and ones that it must pass, so that a change of its
# patterns cannot blind it.
GUIDE_TEXTS = {
    "docs/base.md": "# Base\n\n## Range searches\n\ntext\n\n## Range searches\n",
    "docs/plot.md": "# Plotting",
}
SMALL = Tree(["docs", "docs/base.md", "docs/plot.md", "src", "src/base", "src/base/range_search.h", "src/demos",
              "src/demos/engine", "src/demos/engine/shrinking.h", "src/topics", "src/topics/algebra",
              "src/topics/algebra/workbench", "data", "data/000", "data/000/zulamp", "data/000/zulamp/erde1.txt",
              "scripts", "scripts/test"], GUIDE_TEXTS.get, made={"aktiv"},
             words={"base", "searchRange", "Place", "Edge", "holdsUnsavedWork", "add", "readTerm", "field", "trim",
                    "optional", "platform", "std"},
             spaces={"base": {"searchRange", "Place", "Edge"}, "platform": {"trim"}, "std": {"hash"}})
FOUND = [
    "See [base](bases.md).",
    "See [the searches](base.md#range-search).",
    "See [the top](../../README.md).",
    "Read `src/base/range_searches.h` first.",
    "Read `engine/shrink.h`.",
    "Read `range_searches.h`.",
    "The lists are in `000/zulamp/erde3`.",
    "A topic goes into `src/topics/<subject>/<name>/main.cpp`.",
    "Run `scripts/tests`.",
    "Call `base::searchRanges`.",
    "Call `searchRangeOf(term, a, b)`.",
    "Read `Place::Edges`.",
    "Report with `holdsUnsavedWorks.add`.",
    "Call `platform::searchRange(term, a, b)`.",
    "Trim with `base::trim`.",
]
LEFT = [
    "See [base](base.md), [the searches](base.md#range-searches) and [again](base.md#range-searches-1).",
    "See [the top](#base), [plot](plot.md#plotting), and [the site](https://example.org/a.md).",
    "Read `range_search.h`, `engine/shrinking.h` and `src/base/`, in `base/range_search`.",
    "The lists are in `000/zulamp/erde1`, `zulamp/erde1` and `000/<library>/`, the catalogue in `000/zulamp/aktiv`.",
    "A topic goes into `src/topics/<subject>/<name>/`.",
    "Run `build/bin/probe` and `scripts/test --sanitize`; keep `~/.local/share/Zorvanix/` and `/usr/lib` in mind.",
    "```sh\nscripts/tests\n```\nand `x = a/b`, `1/0`, `Menu/Submenu`, `page.png` and `k.field(1).text`.",
    "Call `base::searchRange(term, a, b)` for `Place::Edge`, with `holdsUnsavedWork.add(…)` and `readTerm`; `found`,"
    " `MCARLO`, `add_folder` and `SIN(X)` are words too.",
    "Trim with `platform::trim`, and return a `std::optional` or a `Place::Edge`.",
]


def self_check():
    """The cases above that the check misjudges."""
    for text, expected in [(text, True) for text in FOUND] + [(text, False) for text in LEFT]:
        if bool(list(findings(text, "docs/base.md", SMALL))) != expected:
            yield f"scripts/doc_links.py: {'misses' if expected else 'faults'} a guide's words: {text}"
