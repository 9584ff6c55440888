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
routine moved to another layer is not named by its old one.

What a guide tells a developer to run must exist too: an option (`--typed-texts`) must be one that a source of tools/ or
scripts/ reads, unless it follows a command of others (`ctest`, `cmake`, a GoogleTest program); an environment variable
(`RANGE_SEEDS`) one that a source, script or build file reads; a command of the probe (`probe calcscan`) one that its
usage names; a page in a link of the page mark-up (`[[Hilfe: Start|…]]`) a page of data/lexicon/ or data/help/; a
program of the build (`build/bin/base_test`) one that the build files make; and a test, named in
backticks after "test" or before it, or in a table column headed "test"
(`Captions`, `HelpPages.EveryWindowOpensAPageOfItsOwn`, `Wheel.*`), a suite of tests/ with that test."""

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
OPTION = re.compile(r"--[a-z][\w-]*")
VARIABLE = re.compile(r"[A-Z][A-Z0-9]*_[A-Z0-9_]+")
TEST = re.compile(r"([A-Z]\w*)(?:\.(\w+|\*))?")
TEST_MACRO = re.compile(r"^\s*TEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\)", re.M)
PROBE_COMMAND = re.compile(r"^probe (\w+)", re.M)
PAGE_LINK = re.compile(r"\[\[([^|\\\]]+)")
LINK_KINDS = re.compile(r"(?:topic|plot|formula|table|picture|animation|next|previous|https?):")
KEYWORD = re.compile(r"^== (.+?)\s*$", re.M)
BUILT = re.compile(r"build[\w-]*/bin/([\w-]+)")
OTHERS = {"ctest", "cmake", "sudo", "ninja", "git", "python3", "clang-format"}  # commands whose options are not ours


class Tree:
    """The files and folders of the tree, relative to its top, and the text of a guide among them."""

    def __init__(self, paths, read, made=(), words=(), spaces=None, options=(), variables=(), tests=(),
                 commands=(), programs=None, keywords=None):
        self.paths = set(paths)
        self.read = read
        self.made = set(made)  # the resources that the packer and the generators write
        self.words = set(words)  # the names that the sources hold
        self.spaces = spaces or {}  # by namespace, the names that the sources which open it hold
        self.options = set(options)  # the options that tools and scripts read
        self.variables = set(variables)  # the environment variables that sources, scripts and build files read
        self.tests = set(tests)  # (suite, test) of every GoogleTest test
        self.commands = set(commands)  # the commands of the probe
        self.programs = programs  # the programs that the build makes, or None where they are not known
        self.keywords = keywords  # the keywords of the lexicon and help pages, or None where they are not known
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
    words, spaces, tests = set(), {}, set()
    for top in ("src", "tools", "tests", "bench"):
        for source in [*(root / top).rglob("*.h"), *(root / top).rglob("*.cpp")]:
            text = source.read_text(encoding="utf-8")
            held = set(re.findall(r"[A-Za-z_]\w*", text))
            words.update(held)
            for opened in NAMESPACE.findall(text):
                for space in opened.split("::"):
                    spaces.setdefault(space, set()).update(held)
            if top == "tests":
                tests.update(TEST_MACRO.findall(text))
    options, variables = set(), set(words)
    for top in ("tools", "scripts", "cmake", ".ci"):
        for file in (root / top).rglob("*"):
            if file.is_file() and not SKIPPED.intersection(file.parts):
                text = file.read_text(encoding="utf-8", errors="replace")
                options.update(OPTION.findall(text))
                variables.update(VARIABLE.findall(text))
    for file in ("CMakeLists.txt", "CMakePresets.json"):
        if (root / file).exists():
            variables.update(VARIABLE.findall((root / file).read_text(encoding="utf-8")))
    usage = root / "tools/probe/main.cpp"
    commands = PROBE_COMMAND.findall(usage.read_text(encoding="utf-8")) if usage.exists() else []
    return Tree(paths, lambda guide: (root / guide).read_text(encoding="utf-8"), made, words, spaces, options,
                variables, tests, commands, programs_of(root, set(paths)), keywords_of(root))


def keywords_of(root):
    keywords = set()
    for folder in ("data/lexicon", "data/help"):
        for file in (root / folder).glob("*.txt"):
            keywords.update(KEYWORD.findall(file.read_text(encoding="utf-8")))
    return keywords


def programs_of(root, paths):
    """The programs that the build makes: those named in the build files, and a test and a benchmark program for each
    folder that has tests or benchmarks."""
    build = "\n".join(file.read_text(encoding="utf-8") for file in [root / "CMakeLists.txt", *(root / "cmake").glob("*")]
                      if file.is_file())
    programs = set(re.findall(r"\b(?:add_executable|add_folder_program)\((\w+)", build))
    programs.update(re.findall(r"\bPROGRAM (\w+)", build))
    folders = [(folder, folder.replace("/", "_")) for folder in re.findall(r"^add_folder\(([\w/]+)", build, re.M)]
    folders += re.findall(r"^add_(?:pooled_)?tests\((\S+) (\w+)\)", build, re.M)
    for folder, library in folders:
        for kind in ("test", "bench"):
            top = "tests" if kind == "test" else "bench"
            if any(path.startswith(f"{top}/{folder}/") and path.endswith(".cpp") for path in paths):
                programs.add(f"{library}_{kind}")
    return programs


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


def test_columns(body):
    """The spans of the body that lie in a table column headed "test"."""
    spans, column, offset = [], None, 0
    for line in body.split("\n"):
        if not line.startswith("|"):
            column = None
        else:
            cells = line.split("|")
            if column is None:
                names = [cell.strip().lower() for cell in cells]
                column = names.index("test") if "test" in names else -1
            elif 0 <= column < len(cells):
                start = offset + sum(len(cell) + 1 for cell in cells[:column])
                spans.append((start, start + len(cells[column])))
        offset += len(line) + 1
    return spans


def named_as_test(body, match, columns):
    """Whether a span in backticks stands where a test is named."""
    before, after = body[max(0, match.start() - 6):match.start()], body[match.end():match.end() + 5]
    return (re.search(r"\b[Tt]ests? $", before) is not None or after.startswith(" test")
            or any(start <= match.start() < end for start, end in columns))


def test_problem(word, tree):
    named = TEST.fullmatch(word)
    if named is None:
        return None
    suite, test = named.groups()
    if not any(known == suite for known, _ in tree.tests):
        return f"names the test {word}, which tests/ does not hold"
    if test not in (None, "*") and (suite, test) not in tree.tests:
        return f"names the test {word}, which tests/ does not hold"
    return None


def page_problems(span, tree):
    """The pages that the links of the page mark-up in a span name and the data lack."""
    for target in PAGE_LINK.findall(span):
        target = target.strip()
        if tree.keywords is not None and not LINK_KINDS.match(target) and target not in tree.keywords:
            yield f"links to the page {target}, which data/lexicon/ and data/help/ lack"


def command_problems(words, tree):
    """What the words of one span in backticks name to run that is not there."""
    for word in words:
        built = BUILT.match(word)
        if built and tree.programs is not None and built.group(1) not in tree.programs:
            yield f"names the program {built.group(1)}, which the build does not make"
    if words and (words[0] in OTHERS or words[0].endswith("_test")):
        return
    if len(words) > 1 and words[0].rsplit("/", 1)[-1] == "probe" and words[1].isalpha():
        if words[1] not in tree.commands:
            yield f"names the probe's command {words[1]}, which its usage does not"
    for word in words:
        for option in OPTION.findall(word):
            if word.startswith(option) and option not in tree.options:
                yield f"names the option {option}, which no tool or script reads"
        variable = VARIABLE.match(word)
        if variable and variable.end() in (len(word), word.find("=")) and variable.group(0) not in tree.variables:
            yield f"names {variable.group(0)}, which no source, script or build file reads"


def findings(text, guide, tree):
    """(line, what) for each link and path of the guide that the tree does not hold."""
    folder = guide.rsplit("/", 1)[0] + "/" if "/" in guide else ""
    body = prose(text)
    columns = test_columns(body)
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
        if named_as_test(body, match, columns) and (what := test_problem(match.group(1), tree)):
            yield line, what
        for what in command_problems(match.group(1).split(), tree):
            yield line, what
        for what in page_problems(match.group(1), tree):
            yield line, what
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
                    "optional", "platform", "std", "PassesASoundWindow"},
             spaces={"base": {"searchRange", "Place", "Edge"}, "platform": {"trim"}, "std": {"hash"}},
             options={"--typed-texts", "--sanitize"}, variables={"RANGE_SEEDS"}, commands={"open", "sweep"},
             tests={("Captions", "EachOpensItsWindow"), ("Sweep", "PassesASoundWindow"), ("Wheel", "ChangesNothing")},
             programs={"probe", "base_test", "probing_test"}, keywords={"Primzahl", "Hilfe: Start"})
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
    "Run `build/bin/probe sweep --typed-text`.",
    "Run `build/bin/probe_test` or `build-sanitize/bin/bases_test`.",
    "Link with `[[Hilfe: Anfang|…]]` or `[[Primzahlen]]`.",
    "Give `RANGE_SEED=1-300`.",
    "Run `probe sweeps` or `probe dump`.",
    "The test `Capsions` opens every caption.",
    "The `Sweep.PassesAnUnsoundWindow` test.",
    "| test | fails where |\n|---|---|\n| `Sweep` | hangs |\n| `Wheels` | turns |",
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
    "Run `probe sweep --typed-texts`, `ctest --test-dir build -R probing`, `build/bin/probing_test --gtest_filter=x`,"
    " `build-sanitize/bin/base_test`, `[[Hilfe: Start|…]]`, `[[Primzahl\\|Primzahlen]]` and `[[topic: Kreis]]`"
    " and `scripts/test --sanitize` with `RANGE_SEEDS=1-300`.",
    "The test `Captions`, the tests `Wheel.*` and the `Sweep.PassesASoundWindow` test; `probe open` takes `Sweeps`.",
    "| test | fails where |\n|---|---|\n| `Captions` | a `Place::Edge` is not `Placed` |\n\n| `Wheels` | a |",
]


def self_check():
    """The cases above that the check misjudges."""
    for text, expected in [(text, True) for text in FOUND] + [(text, False) for text in LEFT]:
        if bool(list(findings(text, "docs/base.md", SMALL))) != expected:
            yield f"scripts/doc_links.py: {'misses' if expected else 'faults'} a guide's words: {text}"
