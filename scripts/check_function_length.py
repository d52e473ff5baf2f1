#!/usr/bin/env python3
"""Lists every function of the product longer than the limit and fails on a new one.

A function's length is counted from the line of its name to the line of its
closing brace, both included, blank and comment lines too (as ctags reports a
function's line and end). A lambda counts to the function it is written in;
a member function defined in its class is a function of its own.

The product is what scripts/check_layers.py checks (not tests/, bench/,
fuzz/). Pure Python: comments, string and character literals (raw strings
too) and preprocessor lines are blanked, then the function bodies are found
by matching braces at namespace and class scope.

The functions over the limit when it came down to 100 lines are listed with
their length: each may shrink but not grow, and the list says the length it
has now, so a listed function that shrank fails until its new length is
written back (no slack to grow into later), and one that fits the limit (or is
gone) fails until it is taken off the list. The list only shrinks.

The lists themselves are held against the lists as they stand where the work
left the main line (the merge base of HEAD with main, or with origin/main in a
clone without a local main): a LISTED entry that is new there or higher than
there fails, so a commit cannot grow a function and raise its entry together;
an ALLOWED entry that is new there fails, so a long function cannot be let in
by allowing it; and the limit may not rise above the one there. Without a main
line, or on main itself, the lists are held against HEAD's; outside a git
checkout they are not compared. An entry whose file moved (same function,
same file name, the old path off the list) counts as the old one.

Usage: scripts/check_function_length.py [source root]   (exit status 1 on a fault)
"""
import ast
import os
import posixpath
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402  (the same product folders)

LIMIT = 100
# Where this script, and so the list, sits in the source tree.
SCRIPT_PATH = "scripts/check_function_length.py"
MAIN_LINES = ("refs/heads/main", "refs/remotes/origin/main")

# (file, function): why it may be longer. Held against the main line: no
# entry is added.
ALLOWED = set()

# (file, function): its lines now (written back when it shrinks); to be
# split, never to grow, and never to be added to.
LISTED = {
    ("calc/member/wall_force.cpp", "CalcWallForce"): 116,
    ("drawing/base/sunpousen.cpp", "RotSunp"): 111,
    ("drawing/figures/doatsu_figure.cpp", "DrawDoatsuFigure"): 109,
    ("renderer/markup_renderer.cpp", "RenderFlow"): 132,
    ("renderer/table_renderer.cpp", "Parse"): 145,
    ("screens/loads/frm_ninni.cpp", "frmNinni"): 121,
    ("screens/loads/frm_wind.cpp", "frmWind"): 105,
    ("screens/report/f_print_style.cpp", "fPrintStyle"): 113,
    ("screens/sheet/frm_sxf_opt.cpp", "frmSxfOpt"): 102,
    ("sxf_writer/common/sfc_writer.cpp", "Feat"): 130,
}

RAW_PREFIXES = ("R", "u8R", "uR", "UR", "LR")
QUALIFIERS = re.compile(r"^\s*((const|volatile|noexcept|override|final|mutable|try|&&|&)\s*)*"
                        r"(->.*)?$", re.S)
INIT_LIST = re.compile(r"\)\s*((const|noexcept)\s*)*:(?!:)")
NOT_A_NAME = {"noexcept", "throw", "alignas", "decltype", "requires"}


def literal_end(text, i):
    """Index after the string or character literal whose quote is at i."""
    j = i + 1
    while j < len(text) and text[j] != text[i]:
        j += 2 if text[j] == "\\" else 1
    return j + 1


def blank(text):
    """The text with comments, literals and preprocessor lines turned into
    spaces; line breaks stay where they are."""
    out = list(text)
    n = len(text)
    i = 0
    line_start = True

    def wipe(a, b):
        for k in range(a, min(b, n)):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if c == "\n":
            line_start = True
            i += 1
            continue
        if line_start and c in " \t":
            i += 1
            continue
        if line_start and c == "#":
            j = i
            while j < n and not (text[j] == "\n" and text[j - 1] != "\\"):
                j += 1
            wipe(i, j)
            i = j
            continue
        line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            wipe(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            wipe(i, j)
            i = j
        elif c == '"':
            k = i
            while k > 0 and (text[k - 1].isalnum() or text[k - 1] == "_"):
                k -= 1
            if text[k:i] in RAW_PREFIXES:
                paren = text.find("(", i)
                delim = text[i + 1:paren]
                j = text.find(")" + delim + '"', paren)
                j = n if j < 0 else j + len(delim) + 2
            else:
                j = literal_end(text, i)
            wipe(i, j)
            i = j
        elif c == "'":
            k = i
            while k > 0 and (text[k - 1].isalnum() or text[k - 1] in "_'."):
                k -= 1
            if k < i and text[k].isdigit():  # a digit separator: 1'000
                i += 1
                continue
            j = literal_end(text, i)
            wipe(i, j)
            i = j
        else:
            i += 1
    return "".join(out)


def matching(code, i):
    """Index of the bracket closing the one at i."""
    opening, closing = code[i], {"{": "}", "(": ")"}[code[i]]
    depth = 0
    for j in range(i, len(code)):
        if code[j] == opening:
            depth += 1
        elif code[j] == closing:
            depth -= 1
            if depth == 0:
                return j
    return len(code) - 1


def opening_paren(header, close):
    """Index in header of the ( closed at close."""
    depth = 0
    for j in range(close, -1, -1):
        if header[j] == ")":
            depth += 1
        elif header[j] == "(":
            depth -= 1
            if depth == 0:
                return j
    return -1


def strip_templates(header):
    """The header without its template <...> parameter lists (same length)."""
    out = list(header)
    for m in re.finditer(r"\btemplate\s*<", header):
        depth = 0
        for j in range(m.end() - 1, len(header)):
            if header[j] == "<":
                depth += 1
            elif header[j] == ">":
                depth -= 1
            out[j] = " "
            if depth == 0:
                break
    return "".join(out)


def function_name(header):
    """(name, offset of the name in header) of a function header, or None
    when the header does not end a function declaration."""
    m = INIT_LIST.search(header)
    head = header[:m.start() + 1] if m else header
    close = head.rfind(")")
    if close < 0 or not (m or QUALIFIERS.match(head[close + 1:])):
        return None
    while close >= 0:
        paren = opening_paren(head, close)
        if paren < 0:
            return None
        before = head[:paren].rstrip()
        word = re.search(r"(\boperator\b\s*\S*?|~?[A-Za-z_]\w*)\s*$", before)
        if not word and before.endswith("]"):
            return "<lambda>", len(before) - 1
        if not word:
            return None
        if word.group(1) not in NOT_A_NAME:
            return word.group(1), word.start(1)
        close = head.rfind(")", 0, word.start(1))
    return None


def scope_of(header):
    """What a { after header opens at namespace or class scope."""
    h = strip_templates(header)
    if re.match(r"\s*((inline\s+)?namespace\b|extern\s*$)", h):
        return "namespace"
    first_paren = h.find("(")
    before = h if first_paren < 0 else h[:first_paren]
    if re.search(r"\benum\b", before):
        return "block"
    if re.search(r"\b(class|struct|union)\b", before):
        return "class"
    return "function" if function_name(h) else "block"


def functions(text):
    """(name, first line, last line) of every function in a source text."""
    code = blank(text)
    line_of = []
    line = 1
    for ch in code:
        line_of.append(line)
        if ch == "\n":
            line += 1
    found = []
    scopes = []  # the open namespaces and classes
    header_start = 0
    i = 0
    while i < len(code):
        c = code[i]
        if c == ";":
            header_start = i + 1
        elif c == "}":
            if scopes:
                scopes.pop()
            header_start = i + 1
        elif c == "{":
            header = code[header_start:i]
            stripped = header.rstrip()
            if header.count("(") > header.count(")") or (
                    INIT_LIST.search(header) and stripped and (stripped[-1].isalnum()
                                                               or stripped[-1] in "_>")):
                i = matching(code, i) + 1  # a default argument f(x = {}) or initialiser a_{x}
                continue
            kind = scope_of(header)
            if kind in ("namespace", "class"):
                scopes.append(kind)
                header_start = i + 1
            else:
                end = matching(code, i)
                if kind == "function":
                    name, offset = function_name(strip_templates(header))
                    found.append((name, line_of[header_start + offset], line_of[end]))
                header_start = end + 1
                i = end
        i += 1
    return found


def long_functions(root, limit):
    """(path, name, first line, lines) of the functions over limit."""
    out = []
    for path in sorted(check_layers.sources(root)):
        if check_layers.unit_of(path) is None:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for name, first, last in functions(text):
            if last - first + 1 > limit:
                out.append((path, name, first, last - first + 1))
    return out


def git(root, *args):
    """Output of a git command in root, or None when it fails (or there is no
    git)."""
    try:
        done = subprocess.run(["git", "-C", root, *args], capture_output=True, text=True,
                              check=False)
    except OSError:
        return None
    return done.stdout if done.returncode == 0 else None


def base_commit(root):
    """(commit, what it is) the list is held against, or None outside git."""
    head = git(root, "rev-parse", "--verify", "-q", "HEAD^{commit}")
    if head is None:
        return None
    for ref in MAIN_LINES:
        if git(root, "rev-parse", "--verify", "-q", ref + "^{commit}") is None:
            continue
        # None when the histories share nothing (a shallow clone).
        base = git(root, "merge-base", "HEAD", ref)
        if base is not None and base != head:
            return base.strip(), f"the merge base with {ref.split('/', 2)[2]}"
        if base is not None:
            break  # HEAD is on the main line
    return head.strip(), "HEAD"


def assigned_in(source, variable):
    """The literal a version of this script assigns to variable (LISTED,
    ALLOWED, LIMIT), or None."""
    try:
        tree = ast.parse(source)
    except SyntaxError:
        return None
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(
                isinstance(t, ast.Name) and t.id == variable for t in node.targets):
            try:
                return ast.literal_eval(node.value)
            except ValueError:
                return None
    return None


def at_base(key, entries, base_entries):
    """The keys of base_entries that key stands for: itself, or where its file
    moved, the same function in a file of the same name that entries no longer
    hold."""
    if key in base_entries:
        return [key]
    return [(path, name) for path, name in base_entries
            if name == key[1] and (path, name) not in entries
            and posixpath.basename(path) == posixpath.basename(key[0])]


def rises(listed, base_listed):
    """(key, lines, lines at the base or None) of each entry of listed that is
    new against base_listed or higher than there."""
    out = []
    for key, lines in sorted(listed.items()):
        was = [base_listed[k] for k in at_base(key, listed, base_listed)]
        was = max(was) if was else None
        if was is None or lines > was:
            out.append((key, lines, was))
    return out


def added(allowed, base_allowed):
    """The entries of allowed that are new against base_allowed."""
    return [key for key in sorted(allowed) if not at_base(key, allowed, base_allowed)]


def compare_with_base(root, listed, allowed, limit):
    """Prints how the lists and the limit stand against the base; the number
    of faults."""
    base = base_commit(root)
    if base is None:
        print("\nNot a git checkout: the lists are not held against the main line.")
        return 0
    commit, what = base
    text = git(root, "show", f"{commit}:{SCRIPT_PATH}")
    base_listed = None if text is None else assigned_in(text, "LISTED")
    if base_listed is None:
        print(f"\nNo list at {what} ({commit[:10]}): the lists are not compared.")
        return 0
    found = rises(listed, base_listed)
    base_allowed = assigned_in(text, "ALLOWED")
    new_allowed = [] if base_allowed is None else added(allowed, base_allowed)
    base_limit = assigned_in(text, "LIMIT")
    raised = isinstance(base_limit, int) and limit > base_limit
    faults = len(found) + len(new_allowed) + raised
    print(f"\nThe lists against {what} ({commit[:10]}):"
          + ("" if faults else " no entry new or higher, no limit raised."))
    for (path, name), lines, was in found:
        if was is None:
            print(f"  {path}: {name} is listed at {lines} but not at {what}: "
                  "a long function may not be added to the list")
        else:
            print(f"  {path}: {name} is listed at {lines}, at {was} at {what}: "
                  "the list may not rise")
    for path, name in new_allowed:
        print(f"  {path}: {name} is allowed but not at {what}: "
              "a long function may not be added to the allowed ones")
    if base_allowed is None:
        print(f"  (no allowed list at {what}: the allowed ones are not compared)")
    if raised:
        print(f"  the limit is {limit} lines, {base_limit} at {what}: the limit may not rise")
    return faults


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1
                           else os.path.join(os.path.dirname(__file__), ".."))
    faults = 0
    still_long = set()
    print(f"Functions over {LIMIT} lines:")
    for path, name, first, lines in long_functions(root, LIMIT):
        key = (path, name)
        if key in ALLOWED:
            note = " (allowed)"
        elif key in LISTED and lines == LISTED[key]:
            note = " (listed)"
            still_long.add(key)
        elif key in LISTED and lines < LISTED[key]:
            note = f" (listed at {LISTED[key]}: it shrank, write {lines} back)"
            still_long.add(key)
            faults += 1
        elif key in LISTED:
            note = f" (listed at {LISTED[key]}: it grew)"
            faults += 1
        else:
            note = ""
            faults += 1
        print(f"  {path}:{first}: {name}, {lines} lines{note}")
    for path, name in sorted(set(LISTED) - still_long):
        print(f"  {path}: {name} is listed but no longer over {LIMIT} lines: "
              "take it off the list")
        faults += 1
    faults += compare_with_base(root, LISTED, ALLOWED, LIMIT)
    if faults:
        print(f"\n{faults} fault(s): split a function over {LIMIT} lines by what it does; "
              "a listed one may not grow, and one that shrank has its new length written "
              "back.")
        return 1
    print("\nNone but the allowed and the listed.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
