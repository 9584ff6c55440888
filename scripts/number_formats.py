"""Finds floating-point numbers that become text outside the number routines of base/, which write the decimal mark of
the settings: a floating format in a format string ("{:.2f}", "%g"); a double given to std::to_string, to a plain "{}"
placeholder, to QString::number or arg, to std::to_chars or std::format, or to a text stream; the C locale of Qt; and
a number with a point that a string literal writes among words, as "(e>1.1)".

C++ types are not known here, so a value counts as floating where the file declares its name, a member's name or a
function's result as double, float, long double or extended, or where it holds a floating literal, a cast to double or
a call of a floating function of <cmath>. The nearest declaration before a use decides, so an int x of one function
and a double x of another are told apart. A member is judged by the class of its object where the file declares the
object with a class whose members some file of the tree lists, so p.x of a Vec2 is floating and of a Point is not; an
auto name has the kind of what initialises it."""

import pathlib
import re

# Files that may format floating-point numbers themselves, each with its reason.
ALLOWED = {
    "base/number_text.cpp": "the number routines themselves",
    "base/real_text.cpp": "the scientific layout of the number routines",
    "base/plot_list.cpp": "keeps a value beyond the shown ones in the machine form that the plot reads back",
    "platform/ini_file.cpp": "the settings file's own form of a real",
    "terms/formula.cpp": "the term layer, below the number routines, writes a formula's numbers with a point",
    "numbers/bignum/big_float.cpp": "reads a double's digits into a long number, no text for the user",
    "numbers/bignum/rational.cpp": "reads a double's shortest digits into a fraction, no text for the user",
    "numbers/calculators/complex_calculator.cpp": "splits a double into mantissa and exponent digits to lay them out",
    "numbers/calculators/uncertain_value.cpp": "long doubles to 18 digits, more than the routines' doubles hold",
    "calculators/numerics/real_text.cpp": "long doubles to 18 digits, more than the routines' doubles hold",
    "topics/tasks/number_theory/collatz_sequence.cpp": "long doubles beyond the range of a double",
    "platform/ui/fields.cpp": "the spin boxes write the mark of the settings themselves; the C locale keeps Qt from "
                              "grouping their digits",
    "platform/ui/qt/value_peer.h": "a spin box's value as the test driver reads it, which the user never sees",
    "platform/ui/options.cpp": "the ranges of a field's rule as the test driver lists them",
    "platform/ui/qt/inspection.cpp": "a control's range as the test driver lists it",
    "terms/rational_form.cpp": "reads the shortest digits of a double into an exact fraction, no text for the user",
    "terms/enclosure.cpp": "reads the shortest digits of a double into a ball of exact bounds, no text for the user",
    "base/place_text.cpp": "counts the shortest digits of a double to tell the simpler of two places, no text for the "
                           "user",
    "numbers/calculators/command_line_window.cpp": "the command line's language writes its decimals with a point",
}

FLOATING_TYPE = r"(?:long\s+double|double|float|extended|platform::extended|long\s+double)"
INTEGRAL_TYPE = (r"(?:int|long|short|unsigned|char|bool|auto|std::size_t|size_t|std::ptrdiff_t|std::u?int\d+_t|u?int\d+_t|"
                 r"std::string|std::string_view|Number|Integer|BigInt|Rational|Fraction)")
DECLARED = r"(?:const\s+|constexpr\s+|static\s+|inline\s+)*{}\s*[&*]?\s+(\w+)\s*(?=[=;,)\[{{:(]|$)"
FLOATING_DECLARATION = re.compile(DECLARED.format(FLOATING_TYPE))
OTHER_DECLARATION = re.compile(r"\b" + DECLARED.format(INTEGRAL_TYPE))
BINDINGS = re.compile(r"\bauto\s*&{0,2}\s*\[([\w\s,]+)\]")
FLOATING_CONTAINER = re.compile(r"<\s*" + FLOATING_TYPE + r"\s*(?:,[^<>]*)?>\s*[&*]?\s*(\w+)\s*(?=[=;,)\[{(]|$)")
FLOATING_FUNCTION = re.compile(r"\b" + FLOATING_TYPE + r"\s+(\w+)\s*\([^;{]*\)\s*(?:const\s*)?[{;]")
OTHER_FUNCTION = re.compile(r"\b(?:" + INTEGRAL_TYPE[3:-1] + r"|[A-Z]\w*|void)\s+(\w+)\s*\([^;{]*\)\s*(?:const\s*)?[{;]")
CMATH = re.compile(r"\bstd::(?:sqrt|pow|sin|cos|tan|asin|acos|atan2?|sinh|cosh|tanh|exp|log|log10|log2|hypot|fmod|cbrt|"
                   r"round|floor|ceil|trunc|fabs)\s*\(")
FLOATING_LITERAL = re.compile(r"(?<![\w.])(?:\d+\.\d*|\.\d+)(?:[eE][-+]?\d+)?[fFlL]?(?![\w.])|\b\d+[eE][-+]?\d+\b")
FLOATING_CAST = re.compile(r"static_cast<\s*" + FLOATING_TYPE + r"\s*>")
# A name declared with a class type, as the project writes them: "const Body& body", "ui::Vec2 p", "Orbit orbit{".
CLASS_DECLARATION = re.compile(
    r"(?<![\w:])(?:\w+::)*([A-Z]\w*)(?:\s*<[^<>;(){}]*>)?(?:\s*[&*]{1,2}\s*|\s+)(\w+)(?=\s*[=;,)\[{:(]|\s*$)")
AUTO_DECLARATION = re.compile(r"\bauto\s*[&*]{0,2}\s+(\w+)\s*=\s*([^;{}]*);")
CLASS_HEAD = re.compile(r"\b(?:struct|class)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(?::[^;{}()]*)?\{")

# A placeholder that formats a floating number: a presentation of e, f, g or %.
FMT_FLOATING = re.compile(r"\{\w*:(?:[^{}]|\{\w*\})*[eEfFgGaA%]\}")
# A placeholder without a presentation, such as "{}", "{:>8}" or "{:.3}", writes a double in its shortest form, with a
# point.
PLAIN_LAYOUT = re.compile(r"(?:.?[<>^])?[-+ ]?#?0?(?:\d+|\{\w*\})?(?:\.(?:\d+|\{\w*\}))?")
PRINTF_FLOATING = re.compile(r"%[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?[lL]?[eEfFgGaA]")
# Calls that write their first argument with a point: Qt's number texts and the conversions of the standard library.
FIRST_ARGUMENT_CALL = re.compile(r"(?:\bQString::number|\.arg|\.setNum|\bstd::to_chars|\bstd::format)\s*\(")
# A stream that writes text: one declared as such, or the standard ones.
STREAM_DECLARATION = re.compile(r"\b(?:std::)?(?:o?stringstream|ostream|ofstream|QTextStream)\s*&?\s+(\w+)")
STANDARD_STREAMS = {"std::cout", "std::cerr", "std::clog"}
# A number with a point inside a sentence of a string literal, as "(e>1.1)" or "bis 2.5 cm": a text for the user.
LITERAL_NUMBER = re.compile(r"(?<![\w.])\d+\.\d+(?![\w.])(?! Uhr)")
SENTENCE_WORD = re.compile(r"[A-Za-zÄÖÜäöüß]{3,}")
PRINTF_CALL = re.compile(r"\b(?:std::)?(?:s?n?printf|fprintf)\s*\(")
NOISE = re.compile(r"""//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|'(?:\\.|[^'\\\n])*'""", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')


def blanked(text):
    """The code with comments and character literals blanked, lines and columns kept."""
    return NOISE.sub(lambda match: re.sub(r"[^\n]", " ", match.group(0)), text)


def arguments(code, start):
    """The top-level arguments of the call whose opening bracket is at `start`, with where each begins."""
    depth, begin, found, at = 0, start + 1, [], start
    while at < len(code):
        c = code[at]
        if c == '"' and (string := STRING.match(code, at)):
            at = string.end()
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                found.append((begin, code[begin:at]))
                return found
        elif c == "," and depth == 1:
            found.append((begin, code[begin:at]))
            begin = at + 1
        at += 1
    return found


def declarators(pattern, code):
    """(position, name) of each name that a declaration of the pattern introduces, also the later ones of a list such
    as "int x = 1, y = 2"."""
    found = []
    for match in pattern.finditer(code):
        found.append((match.start(1), match.group(1)))
        tail = code[match.end(1):code.find(";", match.end(1)) % (len(code) + 1)]
        while (inner := re.sub(r"\([^()]*\)|\{[^{}]*\}|\[[^\[\]]*\]|<[^<>]*>", "", tail)) != tail:
            tail = inner
        if re.search(r"[(){}]", tail):
            continue  # a parameter list or a body, not a list of declarators
        found += [(match.end(1), name) for name in re.findall(r",\s*(\w+)\s*(?=[=,]|$)", tail)]
    return found


class Layouts:
    """What the files of the tree declare: the members of each class with their kind, the members that are floating
    wherever a header declares them, and the functions that every header declares with a floating result.

    A member's kind is "floating", "other" or the name of its class. A member name such as x, value or radius is
    floating in one class and whole in another, so it is judged by the class of the object where that is known."""

    def __init__(self, members=frozenset(), classes=None, functions=frozenset()):
        self.members, self.classes, self.functions = set(members), classes or {}, set(functions)

    def member(self, class_name, name):
        return self.classes.get(class_name, {}).get(name)


def body_at(code, opening):
    """The text between the brace at `opening` and its partner, with the bodies nested in it blanked and each run of
    blanks made one."""
    depth, flat = 0, []
    for at in range(opening, len(code)):
        c = code[at]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                break
        flat.append(c if depth == 1 and c != "{" else " ")
    return re.sub(r"\s+", " ", "".join(flat))


def class_members(code):
    """(class, member, kind) of each member declared in the file's classes and structs."""
    for head in CLASS_HEAD.finditer(code):
        body = body_at(code, head.end() - 1)
        for _, name in declarators(FLOATING_DECLARATION, body) + declarators(FLOATING_CONTAINER, body):
            yield head.group(1), name, "floating"
        for _, name in declarators(OTHER_DECLARATION, body):
            yield head.group(1), name, "other"
        for match in CLASS_DECLARATION.finditer(body):
            yield head.group(1), match.group(2), match.group(1)


def layouts(root):
    """The declarations of every header and source file of the tree."""
    files = sorted([*root.rglob("*.h"), *root.rglob("*.cpp")])
    return layouts_of([(blanked(file.read_text(encoding="utf-8")), file.suffix == ".h") for file in files])


def layouts_of(files):
    """The declarations of the files, each (code, whether it is a header); a member declared two ways counts as
    neither."""
    floating, other, kinds = set(), set(), {}
    results, unclear = set(), set()
    for code, header in files:
        for class_name, name, kind in class_members(strings_removed(code)):
            known = kinds.setdefault(class_name, {})
            known[name] = kind if known.get(name, kind) == kind else None
        if header:
            floating.update(m.group(1) for m in FLOATING_DECLARATION.finditer(code))
            other.update(m.group(1) for m in OTHER_DECLARATION.finditer(code))
            results.update(m.group(1) for m in FLOATING_FUNCTION.finditer(code))
            unclear.update(m.group(1) for m in OTHER_FUNCTION.finditer(code))
    classes = {name: {m: k for m, k in members.items() if k} for name, members in kinds.items()}
    return Layouts(floating - other, classes, results - unclear)


class Names:
    """What the file and its header declare, by name and position."""

    def __init__(self, code, header, known=None):
        def declared(pattern):
            return [(-1, name) for _, name in declarators(pattern, header)] + declarators(pattern, code)

        known = known if isinstance(known, Layouts) else Layouts(known or ())
        self.layouts = known
        self.floating = declared(FLOATING_DECLARATION) + declared(FLOATING_CONTAINER)
        self.other = declared(OTHER_DECLARATION) + [(at, name) for at, names in declared(BINDINGS)
                                                     for name in re.findall(r"\w+", names)]
        self.functions = {m.group(1) for m in FLOATING_FUNCTION.finditer(header + code)} | known.functions
        self.members = known.members - {name for _, name in self.other}
        self.typed = [(-1, m.group(2), m.group(1)) for m in CLASS_DECLARATION.finditer(header)]
        self.typed += [(m.start(2), m.group(2), m.group(1)) for m in CLASS_DECLARATION.finditer(code)]
        # An auto declaration has the kind of what it is initialised with, judged when a use asks.
        self.automatic = [(m.start(1), m.group(1), m.group(2)) for m in AUTO_DECLARATION.finditer(code)]
        self.judging = set()

    def is_floating(self, name, at):
        before = [(p, True) for p, n in self.floating if n == name and p < at]
        before += [(p, False) for p, n in self.other if n == name and p < at]
        before += [(p, False) for p, n, _ in self.typed if n == name and p < at]
        automatic = max(((p, value) for p, n, value in self.automatic if n == name and p < at), default=None)
        if automatic and (not before or automatic[0] >= max(before)[0]) and automatic[0] not in self.judging:
            self.judging.add(automatic[0])
            try:
                return floating(automatic[1], automatic[0], self)
            finally:
                self.judging.discard(automatic[0])
        if before:
            return max(before)[1]
        return any(n == name for _, n in self.floating) and not any(n == name for _, n in self.other)

    def member_is_floating(self, name, members, at):
        """Whether name.m1.m2… is floating where the class of each step is known; None where one is not."""
        kind = max(((p, t) for p, n, t in self.typed if n == name and p < at), default=(None, None))[1]
        for member in members:
            kind = self.layouts.member(kind, member) if kind else None
            if kind is None:
                return None
        return kind == "floating"


def strings_removed(text):
    return STRING.sub('""', text)


def top_level(code, separator):
    """The pieces of the code between its top-level occurrences of the separator."""
    depth, begin, pieces = 0, 0, []
    for at, c in enumerate(code):
        depth += c in "([{" and 1 or c in ")]}" and -1 or 0
        if c == separator and depth == 0 and code[at:at + 2] != "::" and code[max(0, at - 1):at + 1] != "::":
            pieces.append(code[begin:at])
            begin = at + 1
    return pieces + [code[begin:]]


def without_calls(code, names):
    """The code with each call replaced by 1.0 where it yields a floating value and by 1 otherwise."""
    while call := re.search(r"((?:[\w:]+(?:\.|->))*[\w:]*)\s*(?:<[^<>()]*>)?\s*\(([^()]*)\)", code):
        callee = call.group(1).split("::")[-1]
        floating_call = callee in names.functions or CMATH.match(call.group(0)) or FLOATING_CAST.match(call.group(0))
        if re.fullmatch(r"[\w:]+", call.group(1)) and re.match(r"(?:if|for|while|switch|return)$", callee):
            floating_call = False
        value = "1.0" if floating_call else "1" if call.group(1) else call.group(2)
        code = code[:call.start()] + f" {value} " + code[call.end():]
    return code


def floating(expression, at, names):
    """Whether the expression is, as far as can be seen, a floating-point value."""
    code = strings_removed(expression).strip()
    if not code or re.search(r"\.(?:size|count|length)\(\)|\bsizeof\b", code):
        return False
    condition = top_level(code, "?")
    if len(condition) > 1:
        branches = top_level("?".join(condition[1:]), ":")
        return any(floating(branch, at, names) for branch in branches[-2:])
    code = without_calls(code, names)
    if FLOATING_LITERAL.search(code):
        return True
    for match in re.finditer(r"(?<![\w.>])(\w+)((?:(?:\.|->)\w+|\[[^\]]*\])*)", code):
        name, members = match.group(1), re.findall(r"(?:\.|->)(\w+)", match.group(2))
        if members:
            known = names.member_is_floating(name, members, at)
            if known or (known is None and members[-1] in names.members):
                return True
        elif names.is_floating(name, at):
            return True
    return False


def placeholders(literal):
    """The format after the colon of each argument that the format string takes in turn: "" for a plain "{}",
    "nested" for a width or precision given as an argument."""
    kinds = []
    for match in re.finditer(r"\{\{|\}\}|\{(\w*)(?::((?:[^{}]|\{\w*\})*))?\}", literal):
        if match.group(0) in ("{{", "}}"):
            continue
        layout = match.group(2) or ""
        kinds.append(layout)
        kinds += ["nested"] * len(re.findall(r"\{\}", layout))
    return kinds


def format_calls(code):
    """Each call with a format string literal first: its literal and its other arguments."""
    for match in re.finditer(r'(\w+)\s*\(\s*(?="(?:\\.|[^"\\\n])*"\s*,)', code):
        args = arguments(code, match.end() - 1 - (len(match.group(0)) - len(match.group(0).rstrip())))
        yield match, args


def streamed_numbers(code, names):
    """(position, what) of each floating value that a "<<" writes into a text stream."""
    streams = {m.group(1) for m in STREAM_DECLARATION.finditer(code)}
    if not streams and "std::c" not in code:
        return
    for shift in re.finditer(r"<<", code):
        stream = re.search(r"((?:\w+::)*\w+)\s*$", code[max(0, shift.start() - 80):shift.start()])
        if not stream or stream.group(1) not in streams | STANDARD_STREAMS:
            continue
        statement = code[shift.start():code.find(";", shift.start()) % (len(code) + 1)]
        for piece in top_level(strings_removed(statement).replace("<<", "\x00"), "\x00")[1:]:
            if floating(piece, shift.start(), names):
                yield shift.start(), f"a floating value written to a stream: {piece.strip()[:60]}"


def literal_numbers(code):
    """(position, what) of each string literal that writes a number with a point among words."""
    for match in STRING.finditer(code):
        literal = match.group(0)
        if LITERAL_NUMBER.search(literal) and SENTENCE_WORD.search(literal):
            yield match.start(), f"a number with a point in a text: {literal[:60]}"


def findings(code, names):
    """(position, what) of each number formatted by hand."""
    for match in STRING.finditer(code):
        literal = match.group(0)
        if FMT_FLOATING.search(literal):
            yield match.start(), f"formats a floating number with {FMT_FLOATING.search(literal).group(0)}"
        elif PRINTF_FLOATING.search(literal) and PRINTF_CALL.search(code[max(0, match.start() - 80):match.start()]):
            yield match.start(), f"formats a floating number with {PRINTF_FLOATING.search(literal).group(0)}"
    for match in re.finditer(r"\bstd::to_string\s*\(", code):
        args = arguments(code, match.end() - 1)
        if args and floating(args[0][1], match.start(), names):
            yield match.start(), f"std::to_string of a floating value: {args[0][1].strip()[:60]}"
    for match in FIRST_ARGUMENT_CALL.finditer(code):
        args = arguments(code, match.end() - 1)
        value = 2 if "to_chars" in match.group(0) else 0  # to_chars(first, last, value, …)
        if len(args) > value and floating(args[value][1], match.start(), names):
            what = match.group(0).rstrip("(").strip()
            yield match.start(), f"{what} of a floating value: {args[value][1].strip()[:60]}"
    for match in re.finditer(r"\bQLocale::c\(\)|\bQLocale\s*\(\s*QLocale::C\b", code):
        yield match.start(), "the C locale writes a point"
    yield from streamed_numbers(code, names)
    yield from literal_numbers(code)
    for match in re.finditer(r'"(?:\\.|[^"\\\n])*\{[^"{}\n]*\}(?:\\.|[^"\\\n])*"\s*,', code):
        opening = code.rfind("(", 0, match.start())
        if opening < 0 or code[opening + 1:match.start()].strip():
            continue
        args = arguments(code, opening)
        literal = STRING.match(code, match.start()).group(0)
        for kind, (begin, argument) in zip(placeholders(literal), args[1:]):
            if kind != "nested" and PLAIN_LAYOUT.fullmatch(kind) and floating(argument, begin, names):
                yield begin, f"\"{{{':' + kind if kind else ''}}}\" of a floating value: {argument.strip()[:60]}"


def problems(root):
    yield from self_check()
    source = root / "src"
    members = layouts(source)
    for file in sorted([*source.rglob("*.cpp"), *source.rglob("*.h")]):
        path = file.relative_to(source).as_posix()
        if path in ALLOWED:
            continue
        code = blanked(file.read_text(encoding="utf-8"))
        header = file.with_suffix(".h")
        declared = blanked(header.read_text(encoding="utf-8")) if file.suffix == ".cpp" and header.exists() else ""
        names = Names(code, declared, members)
        for at, what in findings(code, names):
            line = code.count("\n", 0, at) + 1
            yield f"src/{path}:{line}: {what}; write it with base/number_text.h"


# Code that the check must find, and code that it must leave alone, so that a change of its patterns cannot blind it.
FOUND = [
    'std::string f(double x) { return fmt::format("{:.2f}", x); }',
    'std::string f(double x) { return fmt::format("{:>{}.{}f}", x, 8, 2); }',
    'void f(char* t, double x) { std::snprintf(t, 9, "%+.4E", x); }',
    'std::string f(double x) { return std::to_string(x * 2); }',
    'std::string f(int n) { return std::to_string(n / 2.0); }',
    'std::string f(double x) { return fmt::format("Wert {} und {}", 1, x); }',
    'std::string f(int n) { return fmt::format("{}", std::sqrt(n)); }',
    'double g(int); std::string f(int n) { return fmt::format("{}", g(n)); }',
    'std::string f(int n) { const double x = 1, y = n; return fmt::format("{}", y); }',
    'std::string f(double x) { return fmt::format("{:>8} und {:.3}", x, x); }',
    'struct Body { double radius; int count; }; std::string f(const Body& b) { return fmt::format("{}", b.radius); }',
    'struct Vec2 { double x; }; struct Point { int x; }; std::string f(Vec2 v) { return fmt::format("{}", v.x); }',
    'std::string f(int n) { const auto r = std::sqrt(n); return fmt::format("{}", r); }',
    'QString f(double x) { return QString::number(x, 0x66, 2); }',
    'QString f(double x) { return QString("%1 cm").arg(x); }',
    'void f(QDoubleSpinBox& box) { box.setLocale(QLocale::c()); }',
    'void f(char* t, double x) { std::to_chars(t, t + 9, x); }',
    'std::string f(double x) { std::ostringstream out; out << "r = " << x << " cm"; return out.str(); }',
    'std::string f() { return "vermutlich unphysikalische Lösung (e>1.1)"; }',
]
LEFT = [
    'std::string f(int n) { return std::to_string(n) + fmt::format("{:>{}}", n, 4); }',
    'std::string f(double x) { return fmt::format("{} {}", x < 0 ? "-" : "", 3); }',
    'std::string f(double x) { return std::to_string(platform::roundToInt(x)); }',
    'void f(double x) {} std::string g(int x) { return std::to_string(x); }',
    'std::string f(std::vector<double> v) { return std::to_string(v.size()); }',
    'std::string f(double x) { return fmt::format("Zeile {}: 0, 1 oder 2.", 3); }',
    'std::string f(const Point& p) { return fmt::format("{}", p.count()); }',
    'std::string f(double x) { for (const auto& [a, b] : pairs) return std::to_string(a + 1); }',
    'struct Body { double radius; int count; }; std::string f(const Body& b) { return fmt::format("{}", b.count); }',
    'struct Vec2 { double x; }; struct Point { int x; }; std::string f(Point p) { return fmt::format("{}", p.x); }',
    'std::string f(int n) { const auto r = n + 1; return fmt::format("{}", r); }',
    'QString f(int n) { return QString::number(n) + QString("%1").arg(n); }',
    'std::string f(int n) { std::ostringstream out; out << "n = " << n << 1 << 2; return out.str(); }',
    'std::string f() { return "37.2"; }',
    'std::string f() { return "am 21.6.2024 um 12.30 Uhr"; }',
]


def self_check():
    """The cases above that the check misjudges."""
    judged = [(code, True) for code in FOUND] + [(code, False) for code in LEFT]
    for code, expected in judged:
        known = layouts_of([(blanked(code), False)])
        if bool(list(findings(blanked(code), Names(blanked(code), "", known)))) != expected:
            yield f"scripts/number_formats.py: {'misses' if expected else 'finds'} a number text in: {code}"
