#!/usr/bin/env python3
"""Fails on a coded field of the design compared with a bare number, on a
load case's switch read other than through Acts, on a default: of a switch
over a coded enum, and on a test of one wall type or guideline where no entry
lets it in.

The coded settings of a design (the wall type, the guideline, the earth-pressure
method, the back ground, the backfill surface, the overturning check, the water
treatment, how the bearing capacity is given, the inclined base) are read
through their typed accessors (document/coded_fields.h) and compared with the
names of their codes. A comparison of the stored field with a digit
(`Sisin == 3`, `2 != doc.nWater`) or a `case 3:` of a switch over one is a
fault in product code, and so is one of a function's parameter that carries
the stored number (`sisin == 3`, `switch (wallType)`); tests may set and
compare the stored numbers.

A switch over a coded enum (its own case labels name one, not those of a
switch nested in it) names every name and has no default:, so that a new name
makes the build (-Wswitch, warnings as errors) list the switch. A test of one
wall type or one guideline (`doc.Wall() == WallKind::kMixed`, `g !=
Guideline::kLargeBlock`, in a ternary or on a local copy too) lets a new name
take the other branch without a word: outside the properties' files
(document/coded_fields.h, document/wall_rules.h) it is refused, except in a
file of NAME_TESTS, which says how many such tests of which enum the file
holds and why the name itself is meant there. An entry may shrink but not
grow; one whose file holds fewer fails until the new count is written back,
and one at none fails until it is taken off. The list is held against the one
where the branch left the main line, as check_function_length.py holds its
own: no entry is added or raised. Both rules read a name brought in by `using
enum WallKind;` (`case kMixed:`) or spelled through an alias (`using W =
WallKind;`, `typedef WallKind W;`) as the enum's own.

A load case's switch (nQuake, nWater, nSoilF, nAutoMobil, nGunsyu, nSnow,
nTakuchi, nAutoCrash, nStoneCrash, nWind, nNini(i), or CaseSwitchOf) acts when
it holds 1 and not otherwise: every read of one in product code is the whole
argument of Acts (`Acts(k.nQuake)`); a test "not 0", a comparison with any
number, a truth value or a switch handed on as it stands is refused. A name
the document shares is a case's where its object is declared a CKajyuCase.

The wall outline (document/outline.h) numbers its points per wall type, and a
number names another point on another type: outside the builders and the
files of one wall type (OUTLINE_NUMBER_FILES), a point is read by its role
(KutaiOutline::At, OutlineRole), and a numbered read (`p[9]`, `o.points[6]`,
`o.points.at(6)`, a struct's member that holds the outline read as `c.wall[6]`
wherever the struct's declaration is seen, the drawing sheet's `b.P(5)`, a
loop over a list of numbers) is refused.

Usage: scripts/check_coded_fields.py [--counts | --count-outline-reads] [source root]
  (exit status 1 on a fault)
  --counts prints the single-name tests as they are now, in NAME_TESTS' form.
  --count-outline-reads prints the numbered outline reads of any checkout, file
  by file, the listed files apart; it fails on nothing.
"""
import functools
import os
import posixpath
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_function_length  # noqa: E402  (comments and literals blanked)
import check_layers  # noqa: E402  (the same product folders)

# Each rule reads a file's code with its comments and literals blanked: once.
blank = functools.lru_cache(maxsize=None)(check_function_length.blank)

FIELDS = ["WallType()", "Sisin", "Doatsu", "BackType", "UragomeType", "nTentou", "nWater",
          "nQa", "nKeisya"]
# A parameter, local or member named after the guideline, the wall type or the
# back ground holds the stored number too (`sisin`, `chosenSisin`, `wallType`,
# `snowListSisin_`, in any case): an identifier ending in one of these words,
# not a call (`SisinName(s)`) and not a longer word (`SisinX`, `JibanSisinItem`).
PARAMS = ["sisin", "walltype", "backtype"]
_PARAM = r"\b\w*(?i:" + "|".join(PARAMS) + r")_?\b(?!\s*\()"
_NAME = "|".join([r"\b" + re.escape(f) + (r"" if f.endswith(")") else r"\b") for f in FIELDS] +
                 [_PARAM])
NUMBER = r"-?\d+(?:\.\d*)?"
COMPARE = r"(?:==|!=|<=|>=|<(?![<=])|>(?![>=]))"
FIELD_FIRST = re.compile(rf"({_NAME})\s*{COMPARE}\s*(?:static_cast<[^>]*>\()?\s*{NUMBER}\b")
NUMBER_FIRST = re.compile(rf"(?<![\w.])({NUMBER})\s*{COMPARE}\s*(?:[\w.>\-]*(?:->|\.))?({_NAME})")
SWITCH = re.compile(rf"\bswitch\s*\(([^{{;]*?(?:{_NAME})[^{{;]*?)\)\s*\{{")
CASE = re.compile(r"\bcase\s+-?\d+\s*:")


# A local copy of a field: "const int32_t wt = doc.WallType();", "s = d.Sisin,".
ALIAS = re.compile(rf"\b(?:int(?:16|32)?_t|int|auto|long)\s+(\w+)\s*=\s*"
                   rf"(?:[\w\]\[]*(?:->|\.))*({_NAME})\s*[;,)]")
# A later name of the same declaration: "const int32_t wt = d.WallType(), s = d.Sisin;".
DECLARATION = re.compile(r"\b(?:int(?:16|32)?_t|int|auto|long)\s+\w+\s*=[^;{}]*;")
MORE_ALIAS = re.compile(rf",\s*(\w+)\s*=\s*(?:[\w\]\[]*(?:->|\.))*({_NAME})\s*[;,]")


def aliases(code):
    """Names of the local copies of coded fields in a text."""
    names = {m.group(1) for m in ALIAS.finditer(code)}
    for d in DECLARATION.finditer(code):
        names |= {m.group(1) for m in MORE_ALIAS.finditer(d.group(0))}
    return names


def faults_of(text):
    """(line, what) of every bare-number comparison of a coded field or of a
    local copy of one."""
    code = blank(text)
    line_of = lambda i: code.count("\n", 0, i) + 1  # noqa: E731
    found = []
    for name in aliases(code):
        for m in re.finditer(rf"(?<![\w.>])({re.escape(name)})\s*{COMPARE}\s*{NUMBER}\b|"
                             rf"(?<![\w.])({NUMBER})\s*{COMPARE}\s*{re.escape(name)}\b", code):
            found.append((line_of(m.start()), f"{m.group(0)} (a copy of a coded field)"))
    for m in FIELD_FIRST.finditer(code):
        found.append((line_of(m.start()), m.group(0)))
    for m in NUMBER_FIRST.finditer(code):
        found.append((line_of(m.start()), m.group(0)))
    switches = list(SWITCH.finditer(code))
    for name in aliases(code):
        switches += re.finditer(rf"\bswitch\s*\(\s*({re.escape(name)})\s*\)\s*\{{", code)
    for m in switches:
        body_end = check_function_length.matching(code, m.end() - 1)
        depth = 0
        body = code[m.end():body_end]
        # Cases of this switch only, not of one nested in it.
        i = 0
        while i < len(body):
            c = body[i]
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
            elif depth == 0:
                cm = CASE.match(body, i)
                if cm:
                    found.append((line_of(m.end() + i), f"switch ({m.group(1).strip()}) {cm.group(0)}"))
                    i = cm.end()
                    continue
            i += 1
    return sorted(set(found))



# ---- The load switches --------------------------------------------------------
# The document's load switches (nAutoMobile, nGunsyu, nSnow, nTakuchi, nStone,
# nWind, nAutoCrash(i): 0 considered, 1 not, -1 not chosen) and a case's
# switches of the same loads (1 acts) are read through Considered,
# NotConsidered, NotChosen and Acts and written through Code
# (document/coded_fields.h). The names a case shares with the document (nGunsyu,
# nSnow, nTakuchi, nWind) are held to it in both. A parameter or member that
# carries a switch is named docSwitch or caseSwitch (docSw, caseSw).
LOAD_SWITCHES = ["nAutoMobile", "nGunsyu", "nSnow", "nTakuchi", "nStone", "nWind"]
LOAD_SWITCH_CARRIERS = ["docswitch", "docsw", "caseswitch", "casesw"]
_LOAD_NAME = "|".join([r"\b" + re.escape(f) + r"\b(?!\s*\()" for f in LOAD_SWITCHES] +
                      [r"\bnAutoCrash\s*\([^()]*\)",
                       r"\b\w*(?i:" + "|".join(LOAD_SWITCH_CARRIERS) + r")_?\b(?!\s*\()"])
LOAD_FIELD_FIRST = re.compile(
    rf"({_LOAD_NAME})\s*{COMPARE}\s*(?:static_cast<[^>]*>\()?\s*{NUMBER}\b")
LOAD_NUMBER_FIRST = re.compile(
    rf"(?<![\w.])({NUMBER})\s*{COMPARE}\s*(?:[\w.>\-*]*(?:->|\.\*|\.))?({_LOAD_NAME})")
# A write of a bare number, or of a choice between two, into a switch reached
# through an object ("d.nWind = 0", "k.nSnow = k.nTakuchi = 1", "d.nTakuchi =
# res ? 0 : 1"); a declaration's initial value is the stored default.
_LOAD_RHS = (rf"(?:(?:static_cast<[^>]*>\()?\s*{NUMBER}\s*\)?\s*[;,)]"
             rf"|(?:[^;={{}}]|[=!<>]=)*?\?\s*(?:static_cast<[^>]*>\()?\s*{NUMBER}\s*\)?\s*:"
             rf"\s*(?:static_cast<[^>]*>\()?\s*{NUMBER}\b)")
LOAD_WRITE = re.compile(rf"(?:(?<=->)|(?<=\.)|(?<=\.\*))({_LOAD_NAME})\s*=(?!=)\s*(?:[\w.>\-]*\s*=(?!=)\s*)*"
                        rf"{_LOAD_RHS}")
LOAD_SETTER = re.compile(rf"\bSetnAutoCrash\s*\([^(),]*,\s*{NUMBER}\s*\)")
LOAD_SWITCH_OVER = re.compile(rf"\bswitch\s*\(([^{{;]*?(?:{_LOAD_NAME})[^{{;]*?)\)\s*\{{")
_LOAD_DECLARED = r"\b(?:int(?:16|32)?_t|int|auto|long|short)\s+(\w+)\s*=\s*"
LOAD_ALIAS = re.compile(rf"{_LOAD_DECLARED}(?:[\w\]\[]*(?:->|\.))*({_LOAD_NAME})\s*[;,)]")
LOAD_HINT = "a load switch: Considered, NotConsidered, NotChosen, Acts, Code"


def load_switch_faults_of(text):
    """(line, what) of every bare-number comparison or write of a load switch,
    of a local copy of one, and of every switch statement over one."""
    code = blank(text)
    line_of = lambda i: code.count("\n", 0, i) + 1  # noqa: E731
    found = []
    for rule in (LOAD_FIELD_FIRST, LOAD_NUMBER_FIRST, LOAD_WRITE, LOAD_SETTER):
        for m in rule.finditer(code):
            shown = " ".join(m.group(0).split()).rstrip(";,")
            found.append((line_of(m.start()), f"{shown} ({LOAD_HINT})"))
    for m in LOAD_SWITCH_OVER.finditer(code):
        found.append((line_of(m.start()), f"switch ({m.group(1).strip()}) ({LOAD_HINT})"))
    for name in {m.group(1) for m in LOAD_ALIAS.finditer(code)}:
        for m in re.finditer(rf"(?<![\w.>])({re.escape(name)})\s*{COMPARE}\s*{NUMBER}\b|"
                             rf"(?<![\w.])({NUMBER})\s*{COMPARE}\s*{re.escape(name)}\b", code):
            found.append((line_of(m.start()), f"{m.group(0)} (a copy of {LOAD_HINT})"))
    return sorted(set(found))


# ---- A case's switches read by the one rule -----------------------------------
# A load case's switches (nQuake, nWater, nSoilF, nAutoMobil, nGunsyu, nSnow,
# nTakuchi, nAutoCrash, nStoneCrash, nWind, and nNini(i) of the arbitrary
# loads) act when they hold 1 and not otherwise (Acts, document/coded_fields.h),
# and every part that reads one reads it so: a page that tested "not 0" printed
# a case as seismic that the calculation took as normal. A read of a switch is
# the whole argument of Acts (`Acts(k.nQuake)`, `Acts(k->nNini(i))`,
# `Acts(CaseSwitchOf(k, load))`); a write (`k.nQuake = 1`) and the address of a
# switch (`&CaseSwitchOf(k, load)`) are no reads. A name a case shares with the
# document (nWater, nGunsyu, nSnow, nTakuchi, nWind) is a case's where its
# object is declared a CKajyuCase (or a pointer to one). The files of
# CASE_SWITCH_FILES hold the switches as they are stored.
CASE_ONLY_SWITCHES = ["nQuake", "nSoilF", "nAutoMobil", "nStoneCrash"]
SHARED_SWITCHES = ["nWater", "nGunsyu", "nSnow", "nTakuchi", "nWind"]
CASE_TYPE = "CKajyuCase"
CASE_SWITCH_FILES = {
    "document/load_case.cpp": "the case's record: its storage, copy and file lines",
    "document/setting_rules.cpp": "the rule that settles a code other than 0 or 1",
    "screens/rules/loads/nini_rules.cpp": "the switches kept by position as loads come and go",
}
_ACCESS = r"(?:\.|->)\s*"
CASE_SWITCH_READ = re.compile(
    rf"{_ACCESS}(?:({'|'.join(CASE_ONLY_SWITCHES)})\b|(nAutoCrash)\b(?!\s*\()|"
    rf"(nNini)\s*(?=\(\s*[^\s)]))")
SHARED_SWITCH_READ = re.compile(
    rf"(\w+)\s*(?:\)\s*)?{_ACCESS}({'|'.join(SHARED_SWITCHES)})\b(?!\s*\()")
CASE_SWITCH_CALL = re.compile(r"(&\s*)?\bCaseSwitchOf\s*\(")
CASE_SWITCH_HINT = "a case's switch: read it through Acts (1 acts, nothing else does)"


def object_start(code, at):
    """The offset where the object expression ending before `at` starts
    (`k`, `(*k)`, `d.pCase(i)`, `cases[i]`)."""
    i = at
    while i > 0:
        c = code[i - 1]
        if c.isalnum() or c == "_" or c == "*":
            i -= 1
        elif c in ")]":
            opening = {")": "(", "]": "["}[c]
            depth = 0
            for j in range(i - 1, -1, -1):
                if code[j] == c:
                    depth += 1
                elif code[j] == opening:
                    depth -= 1
                    if depth == 0:
                        break
            i = j
        elif code[i - 2:i] == "->" or c == ".":
            i -= 2 if code[i - 2:i] == "->" else 1
        elif c.isspace() and re.search(r"(?:->|\.)\s*$", code[:i]) is None and \
                re.match(r"\s*(?:->|\.)", code[i:]) is not None:
            i -= 1
        else:
            break
    return i


def read_by_acts(code, start, end):
    """Whether code[start:end] is the whole argument of a call of Acts."""
    j = enclosing_brace(code, start, "(", ")")
    if j < 0 or code[j + 1:start].strip() != "":
        return False
    close = check_function_length.matching(code, j)
    callee = re.search(r"(\w+)\s*$", code[:j])
    return callee is not None and callee.group(1) == "Acts" and code[end:close].strip() == ""


def is_write(code, end):
    """Whether the switch ending at `end` is assigned to."""
    return re.match(r"\s*=(?!=)", code[end:]) is not None


def case_switch_faults_of(text, path=""):
    """(line, what) of every read of a case's switch other than through Acts."""
    if path in CASE_SWITCH_FILES:
        return []
    code = blank(text)
    line_of = lambda i: code.count("\n", 0, i) + 1  # noqa: E731
    found = []

    def judge(start, end, shown):
        if read_by_acts(code, start, end) or is_write(code, end):
            return
        found.append((line_of(start), f"{' '.join(shown.split())} ({CASE_SWITCH_HINT})"))

    for m in CASE_SWITCH_READ.finditer(code):
        end = m.end()
        if m.group(3):  # nNini(i): its call
            end = check_function_length.matching(code, code.index("(", m.end())) + 1
        start = object_start(code, m.start())
        judge(start, end, code[start:end])
    types = declared_types(code)
    for m in SHARED_SWITCH_READ.finditer(code):
        if CASE_TYPE not in types_at(code, m.group(1), m.start(), types):
            continue
        start = object_start(code, m.start(2) - 1 if code[m.start(2) - 1] == "." else
                             code.rfind("->", 0, m.start(2)))
        judge(start, m.end(), code[start:m.end()])
    for m in CASE_SWITCH_CALL.finditer(code):
        if m.group(1) or re.search(r"\b(?:int16_t|int)\s*&?\s*$", code[:m.start()]):
            continue  # its address, to write through, or its declaration
        end = check_function_length.matching(code, m.end() - 1) + 1
        judge(m.start(), end, code[m.start():end])
    return sorted(set(found))


# ---- Switches over a coded enum, and tests of one name ------------------------
CODED_FIELDS_H = "document/coded_fields.h"
SCRIPT_PATH = "scripts/check_coded_fields.py"
# The enums of document/coded_fields.h (an enum declared there and missing here
# is a fault: its switches would go unchecked).
CODED_ENUMS = ("WallKind", "Guideline", "EarthPressureMethod", "BackGround", "BackfillSurface",
               "OverturningCheck", "WaterEffect", "BearingInput", "BaseSlope", "OnOff",
               "ThrustLineCheck", "LoadChoice")
ENUM_DECLARED = re.compile(r"\benum\s+class\s+(\w+)")
SWITCH_KEYWORD = re.compile(r"\bswitch\s*\(")
CODED_CASE = re.compile(rf"\bcase\s+(?:\w+::)*({'|'.join(CODED_ENUMS)})::\w+\s*:(?!:)")
DEFAULT_LABEL = re.compile(r"\bdefault\s*:(?!:)")

# Where a property may test one name: the files that say what a name means.
PROPERTY_FILES = {CODED_FIELDS_H, "document/wall_rules.h"}
NAME_TEST_ENUMS = ("WallKind", "Guideline")
_ONE_NAME = rf"(?:\w+::)*\b({'|'.join(NAME_TEST_ENUMS)})::k\w+\b"
# A name compared with == or != on either side; a case label, a cast, an
# argument or a table holds the name but tests nothing.
NAME_TEST = re.compile(rf"(?<![=!<>])(?:==|!=)\s*{_ONE_NAME}|{_ONE_NAME}\s*(?:==|!=)(?!=)")

# Why a file may test one name (the reason words of a NAME_TESTS entry).
REASONS = {
    "name": "a display, file, figure or picture name of that very name",
    "dimensions": "the wall type's own dimension fields, boxes or catalogue",
    "outline": "a point-by-point outline or drawing layout of that wall type",
    "formula": "the guideline's own formula or factor table",
    "defaults": "the guideline's own row of a defaults table",
    "range": "the snow depth's range, asked under the road guideline alone",
}

# (file, enum): (the tests of one name of the enum the file holds, the reason
# words). May shrink, never grow; written back when it shrinks; held against
# the main line: no entry is added or raised.
NAME_TESTS = {
    ("calc/run/calc_antei.cpp", "WallKind"): (1, "dimensions"),
    ("calc/stability/bearing.cpp", "Guideline"): (4, "formula"),
    ("calc/stability/load_defaults.cpp", "Guideline"): (1, "formula"),
    ("document/data_state.cpp", "WallKind"): (1, "dimensions"),
    ("document/document_file.cpp", "WallKind"): (1, "dimensions"),
    ("document/input_ranges.cpp", "Guideline"): (1, "range"),
    ("report/conditions/jyouken_combination.cpp", "Guideline"): (1, "name"),
    ("report/conditions/jyouken_seismic.cpp", "Guideline"): (2, "formula"),
    ("screens/rules/conditions/conditions_rules.cpp", "Guideline"): (1, "defaults"),
    ("screens/rules/section/catalogue.cpp", "WallKind"): (4, "dimensions"),
    ("screens/rules/section/guide_pictures.cpp", "Guideline"): (1, "name"),
    ("screens/rules/section/kutai_rules.cpp", "WallKind"): (1, "dimensions"),
    ("screens/section/frm_kutai.cpp", "WallKind"): (1, "dimensions"),
}



# ---- Other spellings of a coded enum's names ----------------------------------
# `using enum WallKind;` brings the names in bare (`case kMixed:`, `w ==
# kMixed`), and an alias (`using W = WallKind;`, `typedef WallKind W;`) spells
# them `W::kMixed`. The no-default and the single-name rules read the code with
# both written out as `WallKind::kMixed`, from the declaration to the end of
# the block (or file) that holds it. The bare names are those the enum declares
# in document/coded_fields.h; where the tree does not declare it, any `k…`
# name.
_CODED = "|".join(CODED_ENUMS)
USING_ENUM = re.compile(rf"\busing\s+enum\s+(?:\w+::)*({_CODED})\s*;")
TYPE_ALIAS = re.compile(rf"\busing\s+(\w+)\s*=\s*(?:\w+::)*({_CODED})\s*;|"
                        rf"\btypedef\s+(?:\w+::)*({_CODED})\s+(\w+)\s*;")
ENUM_BODY = re.compile(r"\benum\s+class\s+(\w+)[^{;]*\{([^}]*)\}")


def enumerators(root):
    """{enum: set of its names} as document/coded_fields.h under root declares
    them ({} without the file)."""
    path = os.path.join(root, CODED_FIELDS_H)
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8", errors="replace") as f:
        code = blank(f.read())
    return {m.group(1): set(re.findall(r"\b(k\w+)\s*(?==|,|$)", m.group(2).strip()))
            for m in ENUM_BODY.finditer(code)}


def scope_end(code, start):
    """The offset where the block holding start ends: its closing brace, or the
    end of the code."""
    depth = 0
    for i in range(start, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth < 0:
                return i
    return len(code)


def spelled_out(code, names=None):
    """Blanked code with the names a `using enum` of a coded enum brings in,
    and the names spelled through an alias of one, written as the enum's own
    (`WallKind::kMixed`). names: {enum: its names} (enumerators); an enum it
    lacks takes any `k…` name. Line breaks stay where they are."""
    names = names or {}
    edits = []  # (from, to, enum, kind, alias)
    for m in USING_ENUM.finditer(code):
        edits.append((m.end(), scope_end(code, m.end()), m.group(1), "bare", None))
    for m in TYPE_ALIAS.finditer(code):
        alias, enum = (m.group(1), m.group(2)) if m.group(1) else (m.group(4), m.group(3))
        edits.append((m.end(), scope_end(code, m.end()), enum, "alias", alias))
    if not edits:
        return code
    marks = [""] * (len(code) + 1)  # text to put before each offset
    skip = [0] * (len(code) + 1)  # characters to drop at each offset
    for first, last, enum, kind, alias in edits:
        known = names.get(enum)
        if kind == "bare":
            pattern = r"(?<![\w.:>])(k[A-Z]\w*)\b(?!\s*::)"
        else:
            pattern = rf"(?<![\w.:>])({re.escape(alias)})\s*::\s*(?=k\w)"
        for m in re.finditer(pattern, code[first:last]):
            at = first + m.start()
            if kind == "bare":
                if known is None or m.group(1) in known:
                    marks[at] = f"{enum}::"
            else:
                marks[at] = f"{enum}::"
                skip[at] = m.end() - m.start()
    out = []
    i = 0
    while i < len(code):
        out.append(marks[i])
        if skip[i]:
            out.append(re.sub(r"[^\n]", "", code[i:i + skip[i]]))
            i += skip[i]
            continue
        out.append(code[i])
        i += 1
    return "".join(out)


def switch_statements(code):
    """(keyword, opening brace, closing brace) offsets of every switch
    statement in blanked code, in order."""
    for m in SWITCH_KEYWORD.finditer(code):
        close = check_function_length.matching(code, m.end() - 1)
        brace = close + 1
        while brace < len(code) and code[brace].isspace():
            brace += 1
        if brace < len(code) and code[brace] == "{":
            yield m.start(), brace, check_function_length.matching(code, brace)


def own_body(code, first, last):
    """The body between the braces at first and last with every switch nested
    in it blanked (same length, so offsets stay)."""
    body = code[first + 1:last]
    out = list(body)
    done = 0
    for start, _, end in switch_statements(body):
        if start < done:
            continue  # nested in one already blanked
        out[start:end + 1] = re.sub(r"[^\n]", " ", body[start:end + 1])
        done = end + 1
    return "".join(out)


def default_faults_of(text, names=None):
    """(line, enum, line of the switch) of every default: label of a switch
    whose own case labels name a coded enum (spelled out, names as
    spelled_out takes them)."""
    code = spelled_out(blank(text), names)
    line_of = lambda i: code.count("\n", 0, i) + 1  # noqa: E731
    found = []
    for start, first, last in switch_statements(code):
        body = own_body(code, first, last)
        label = CODED_CASE.search(body)
        if not label:
            continue
        for d in DEFAULT_LABEL.finditer(body):
            found.append((line_of(first + 1 + d.start()), label.group(1), line_of(start)))
    return found


def name_tests_of(text, names=None):
    """(line, enum, the line's source) of every test of one WallKind or
    Guideline name (spelled out, names as spelled_out takes them)."""
    code = spelled_out(blank(text), names)
    lines = text.split("\n")
    found = []
    for m in NAME_TEST.finditer(code):
        line = code.count("\n", 0, m.start()) + 1
        found.append((line, m.group(1) or m.group(2), lines[line - 1].strip()))
    return found


def product_files(root):
    """(path, text) of every product source, sorted."""
    for path in sorted(check_layers.sources(root)):
        if check_layers.unit_of(path) is None:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            yield path, f.read()


def name_tests(root):
    """{(file, enum): [(line, source)]} of the tests of one name in product
    code outside the properties' files."""
    found = {}
    names = enumerators(root)
    for path, text in product_files(root):
        if path in PROPERTY_FILES:
            continue
        for line, enum, source in name_tests_of(text, names):
            found.setdefault((path, enum), []).append((line, source))
    return found


def unknown_enums(root):
    """(line, enum) of the enums document/coded_fields.h declares that
    CODED_ENUMS lacks."""
    path = os.path.join(root, CODED_FIELDS_H)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8", errors="replace") as f:
        code = blank(f.read())
    return [(code.count("\n", 0, m.start()) + 1, m.group(1)) for m in ENUM_DECLARED.finditer(code)
            if m.group(1) not in CODED_ENUMS]


def check_defaults(root):
    """Prints every default: of a switch over a coded enum; the number of
    faults."""
    names = enumerators(root)
    faults = [(path, line, f"default: in a switch over {enum} (the switch at line {at})")
              for path, text in product_files(root)
              for line, enum, at in default_faults_of(text, names)]
    faults += [(CODED_FIELDS_H, line, f"enum {enum} is not among the coded enums this check "
                "reads: add it to CODED_ENUMS") for line, enum in unknown_enums(root)]
    for path, line, what in faults:
        print(f"  {path}:{line}: {what}")
    if faults:
        print(f"\n{len(faults)} default: label(s) in a switch over a coded enum: name every "
              "name of the enum instead, so that a new name makes the build list the switch.")
    else:
        print("No default: in a switch over a coded enum.")
    return len(faults)


def entry_faults(key, tests, listed):
    """Lines saying how the tests of key stand against its entry."""
    (path, enum), n = key, len(tests)
    shown = [f"  {path}:{line}: {source}" for line, source in tests]
    if key not in listed:
        return [f"{s}   (a test of one {enum} in a file not listed)" for s in shown]
    count, reason = listed[key]
    out = []
    if n > count:
        out = [f"  {path}: {n} tests of one {enum}, listed at {count}: they grew"] + shown
    elif n == 0:
        out = [f"  {path}: no test of one {enum} left: take it off the list"]
    elif n < count:
        out = [f"  {path}: {n} tests of one {enum}, listed at {count}: write {n} back"]
    words = str(reason).split()
    if enum not in NAME_TEST_ENUMS or not words or any(w not in REASONS for w in words):
        out.append(f"  {path}: the entry of {enum} needs an enum of {NAME_TEST_ENUMS} and "
                   f"reason words of {sorted(REASONS)}")
    return out


def check_name_tests(root, listed):
    """Prints the tests of one name that the list does not let in, and the
    entries that no longer hold; the number of faults."""
    found = name_tests(root)
    faults = 0
    for key in sorted(set(found) | set(listed)):
        lines = entry_faults(key, found.get(key, []), listed)
        for line in lines:
            print(line)
        faults += bool(lines)
    total = {e: sum(len(t) for (_, en), t in found.items() if en == e) for e in NAME_TEST_ENUMS}
    print("Tests of one name in product code: " + ", ".join(
        f"{e} {total[e]} in {sum(1 for (_, en) in found if en == e)} files"
        for e in NAME_TEST_ENUMS) + ("" if faults else ", each file as listed."))
    if faults:
        print(f"\n{faults} file(s) off their entry: say what the name means there by its "
              "property (document/coded_fields.h, document/wall_rules.h); keep the name only "
              "where the name itself is meant, listed with its reason.")
    return faults


def compare_with_base(root, listed):
    """Prints how NAME_TESTS stands against the list where the branch left the
    main line; the number of faults."""
    base = check_function_length.base_commit(root)
    if base is None:
        print("Not a git checkout: the list is not held against the main line.")
        return 0
    commit, what = base
    text = check_function_length.git(root, "show", f"{commit}:{SCRIPT_PATH}")
    base_listed = None if text is None else check_function_length.assigned_in(text, "NAME_TESTS")
    if not isinstance(base_listed, dict):
        print(f"No list of tests of one name at {what} ({commit[:10]}): not compared.")
        return 0
    counts = lambda entries: {k: v[0] for k, v in entries.items()}  # noqa: E731
    found = check_function_length.rises(counts(listed), counts(base_listed))
    print(f"The list of tests of one name against {what} ({commit[:10]}):"
          + ("" if found else " no entry new or higher."))
    for (path, enum), count, was in found:
        if was is None:
            print(f"  {path}: {enum} is listed at {count} but not at {what}: "
                  "a file may not be added to the list")
        else:
            print(f"  {path}: {enum} is listed at {count}, at {was} at {what}: "
                  "the list may not rise")
    return len(found)


def print_counts(root, listed):
    """Prints the tests of one name as they are now, in NAME_TESTS' form (the
    reasons of the entries kept, "?" for a file not listed)."""
    found = name_tests(root)
    print("NAME_TESTS = {")
    for (path, enum), tests in sorted(found.items()):
        key = f'("{path}", "{enum}"):'
        value = f'({len(tests)}, "{listed.get((path, enum), (0, "?"))[1]}"),'
        entry = f"    {key} {value}"
        print(entry if len(entry) <= 100 else f"    {key}\n        {value}")
    print("}")
    for e in NAME_TEST_ENUMS:
        keys = [k for k in found if k[1] == e]
        print(f"# {e}: {sum(len(found[k]) for k in keys)} tests of one name in {len(keys)} files")


def check(root):
    out = []
    for path, text in product_files(root):
        for line, what in faults_of(text):
            out.append((path, line, what))
        for line, what in load_switch_faults_of(text):
            out.append((path, line, what))
        for line, what in case_switch_faults_of(text, path):
            out.append((path, line, what))
    return out


def check_bare_numbers(root):
    """Prints every coded field compared with a bare number; the number of
    faults."""
    faults = check(root)
    for path, line, what in faults:
        print(f"  {path}:{line}: {what}")
    if faults:
        print(f"\n{len(faults)} comparison(s) of a coded field with a bare number or read(s) of "
              "a case's switch past Acts: compare its typed accessor, or the parameter cast to "
              "its enum, with the code's name, and read a case's switch through Acts "
              "(document/coded_fields.h).")
    else:
        print("No coded field compared with a bare number, no case's switch read past Acts.")
    return len(faults)


# ---- The outline's points by role ------------------------------------------------
# The builders number each wall type's outline points, and a number means
# another point on another type (point 9 is the crest's back on a block wall,
# nothing on a gravity wall). Elsewhere a point is read by its role
# (KutaiOutline::At, OutlineRole in document/outline.h), so that a new wall
# type says in OutlineIndex where its points are. These files may read them by
# number:
OUTLINE_NUMBER_FILES = {
    # The builders: they place each wall type's points by number.
    "document/outline.cpp": "the outline builders",
    # The dimension chains of one wall type each: its own numbering.
    "drawing/section/dimension_blk.cpp": "the block wall's dimension chains",
    "drawing/section/dimension_grw.cpp": "the gravity wall's dimension chains",
    "drawing/section/dimension_mtw.cpp": "the leaning wall's dimension chains",
    "drawing/section/dimension_mxw.cpp": "the mixed wall's dimension chains",
}
# A file that holds an outline names one of these (the drawing sheet's points,
# which its SectionBuilder reads, begin with the outline's).
OUTLINE_FILE = re.compile(
    r"\b(?:KutaiPoints|KutaiOutline|MakeKutaiOutline\w*|SheetPoints|SectionBuilder)\b")
SHEET_FILE = re.compile(r"\b(?:SheetPoints|SectionBuilder)\b")
# Names that hold outline points: a declaration (a parameter, a local, an
# optional), the first name bound from MakeKutaiOutline, a copy of `.points`.
OUTLINE_NAMES = [
    re.compile(r"\b(?:KutaiPoints|SheetPoints)\s*>?\s*(?:const\s*)?[&*]?\s*(?:const\s+)?(\w+)"
               r"(?=\s*[=;,){])"),
    re.compile(r"\[\s*(\w+)\s*(?:,[^\]]*)?\]\s*=\s*(?:\w+::)*MakeKutaiOutline"),
    re.compile(r"\bauto\s*&{0,2}\s*(\w+)\s*=[^;{}]*\.points\s*;"),
]
NUMBER_INDEX = r"\[\s*\d+\s*\]"
# A number as index, or as the argument of at(): `[6]`, `.at(6)`.
NUMBER_READ = rf"(?:{NUMBER_INDEX}|\.\s*at\s*\(\s*\d+\s*\))"
# A list of numbers: OutlinePoints(p, {0, 1, 2}), or a loop over one that
# indexes the outline with its variable.
NUMBER_LIST = r"\{\s*\d+(?:\s*,\s*\d+)*\s*\}"
POINT_LIST = re.compile(rf"\bOutlinePoints\s*\(\s*\w+\s*,\s*({NUMBER_LIST})")
NUMBER_LOOP = re.compile(rf"\bfor\s*\(\s*(?:const\s+)?(?:int|auto|size_t)\s*&?\s*(\w+)\s*:\s*"
                         rf"({NUMBER_LIST})\s*\)")
OUTLINE_HINT = ("read the point by its role (KutaiOutline::At, OutlineRole in "
                "document/outline.h), or list a file of one wall type in OUTLINE_NUMBER_FILES "
                "with why")
# A member of a struct or class that holds outline points (`const KutaiPoints&
# wall;`, `KutaiOutline outline{};`), keyed by the type that declares it: read
# through an object of that type (`c.wall[6]`, `in->wall.at(6)`) wherever the
# declaration is seen, the file's own or one of the headers it includes,
# directly or through others. An object whose type the file does not tell (a
# call's result, an `auto`) is taken to be of that type; one declared of
# another type is not, whatever its member is called (a driver's own `pts`).
# A member named with a trailing underscore (`o_`) is read bare in its
# class's own functions too.
MEMBER_DECLARATION = re.compile(
    r"\b(?:KutaiPoints|KutaiOutline|SheetPoints)\s*(?:const\s*)?[&*]?\s*(?:const\s+)?(\w+)\s*"
    r"(?:\{[^{};]*\}|=[^{};]*)?;")
TYPE_HEAD = re.compile(r"\b(?:struct|class)\s+(\w+)[^;{}()]*$")
# A declaration of a name with its type: a parameter, a local or a member
# (`const CaseInput& c`, `Driver* dv`, `DoatsuCaseInput in{`). The name is a
# whole word: the tail of a longer one (`kToe,`) declares nothing.
TYPED_NAME = re.compile(
    r"\b(\w+)\s*(<[^<>;{}()]*>\s*)?(?:const\s*)?[&*]*\s*\b(\w+)\s*(?=[,;)={\[])")
# Words that stand where a type would and tell none.
NOT_TYPES = {"auto", "return", "const", "new", "delete", "case", "else", "goto", "throw"}
QUOTED_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def outline_names(code):
    """The names of a text's outline points."""
    return {m.group(1) for rule in OUTLINE_NAMES for m in rule.finditer(code)}


def enclosing_brace(code, at, opening="{", closing="}"):
    """The offset of the innermost brace (or other bracket) open at `at`, or
    -1 at file level."""
    depth = 0
    for i in range(at - 1, -1, -1):
        if code[i] == closing:
            depth += 1
        elif code[i] == opening:
            if depth == 0:
                return i
            depth -= 1
    return -1


def outline_members_of(code):
    """(type, name) of the members of a struct or class that blanked code
    declares as outline points; the outline's own `points` apart, which every
    file that holds an outline is read for."""
    members = set()
    for m in MEMBER_DECLARATION.finditer(code):
        opening = enclosing_brace(code, m.start())
        if opening < 0:
            continue
        start = max(code.rfind(c, 0, opening) for c in ";{}") + 1
        head = TYPE_HEAD.search(code[start:opening])
        if head and m.group(1) != "points":
            members.add((head.group(1), m.group(1)))
    return members


def declared_types(code):
    """{name: the types it is declared with} in blanked code; a template's
    arguments count as its types too (a smart pointer to the type)."""
    types = {}
    for m in TYPED_NAME.finditer(code):
        kind, arguments, name = m.group(1), m.group(2) or "", m.group(3)
        if kind in NOT_TYPES:
            continue
        types.setdefault(name, set()).update({kind, *re.findall(r"\w+", arguments)})
    return types


def types_at(code, name, at, seen_types, depth=0):
    """The types `name` has where blanked code reads it at `at`: its own last
    declaration before that in the file, an `auto` alias taking the types of
    the name it is bound to (`auto& q = s;`); without one in the file, the
    types the files it sees declare it with. Empty where no type is told."""
    own = [m for m in TYPED_NAME.finditer(code, 0, at)
           if m.group(3) == name and (m.group(1) == "auto" or m.group(1) not in NOT_TYPES)]
    if not own:
        return seen_types.get(name, set())
    last = own[-1]
    if last.group(1) != "auto":
        return {last.group(1), *re.findall(r"\w+", last.group(2) or "")}
    bound = re.match(r"\s*=\s*(\w+)\s*;", code[last.end():])
    if not bound or depth > 8:
        return set()
    return types_at(code, bound.group(1), last.start(), seen_types, depth + 1)


def seen_members(files):
    """{path: (members, types)} of what each file sees: the outline members,
    (type, name), and the types each name is declared with, {name: types},
    of the file and of the files it includes, directly or through others.
    files: {path: text} of the product files; an include is taken from the
    root or beside the file."""
    codes = {path: blank(text) for path, text in files.items()}
    own = {path: outline_members_of(code) for path, code in codes.items()}
    own_types = {path: declared_types(code) for path, code in codes.items()}
    included = {}
    for path, text in files.items():
        targets = []
        for name in QUOTED_INCLUDE.findall(text):
            beside = posixpath.normpath(posixpath.join(posixpath.dirname(path), name))
            for target in (beside, posixpath.normpath(name)):
                if target in files:
                    targets.append(target)
                    break
        included[path] = targets
    seen = {}
    for path in files:
        members, types, stack, visited = set(), {}, [path], {path}
        while stack:
            current = stack.pop()
            members |= own[current]
            for name, kinds in own_types[current].items():
                types.setdefault(name, set()).update(kinds)
            for target in included[current]:
                if target not in visited:
                    visited.add(target)
                    stack.append(target)
        seen[path] = (members, types)
    return seen


def outline_reads_of(text, seen=(set(), {})):
    """(line, what) of every read of the wall outline by a point's number: a
    number as index or as at()'s argument, a list of numbers taken as points.
    seen: the outline members the file sees, (type, name), and the types its
    names are declared with (seen_members); a file that names no outline and
    sees no member is not read."""
    members, types = seen
    code = blank(text)
    if not OUTLINE_FILE.search(code) and not members:
        return []
    line_of = lambda i: code.count("\n", 0, i) + 1  # noqa: E731
    found = {}

    def add(m, shown=None):
        found[(m.start(), shown)] = (line_of(m.start()), " ".join((shown or m.group(0)).split()))

    names = outline_names(code)
    rules = [rf"(?:\w+\s*)?(?:\.|->)\s*points\s*{NUMBER_READ}"]
    for name in names:
        n = re.escape(name)
        rules += [rf"(?<![\w.>]){n}\s*{NUMBER_READ}", rf"\(\s*\*\s*{n}\s*\)\s*{NUMBER_READ}"]
    owners = {}
    for owner, member in members:
        owners.setdefault(member, set()).add(owner)
    for member, kinds in sorted(owners.items()):
        n = re.escape(member)
        for m in re.finditer(rf"(\w+)?\s*(?:\.|->)\s*{n}\s*{NUMBER_READ}", code):
            declared = types_at(code, m.group(1) or "", m.start(), types)
            # An object declared of another type holds a member of the same
            # name that is not the outline.
            if not declared or declared & kinds:
                add(m)
        if member.endswith("_") and any(re.search(rf"\b{re.escape(k)}\s*::", code) or
                                        re.search(rf"\b(?:struct|class)\s+{re.escape(k)}\b",
                                                  code) for k in kinds):
            rules.append(rf"(?<![\w.>]){n}\s*{NUMBER_READ}")
    if SHEET_FILE.search(code):
        rules.append(r"(?<![\w:])P\s*\(\s*\d+\s*\)")
    for rule in rules:
        for m in re.finditer(rule, code):
            add(m)
    for m in POINT_LIST.finditer(code):
        for number in re.findall(r"\d+", m.group(1)):
            add(m, f"{m.group(0)}: point {number}")
    for m in NUMBER_LOOP.finditer(code):
        var = re.escape(m.group(1))
        end = code.find("{", m.end())
        stop = code.find(";", m.end())
        if 0 <= end < stop or stop < 0:
            stop = check_function_length.matching(code, end) if end >= 0 else len(code)
        body = code[m.end():stop]
        if not any(re.search(rf"(?<![\w.>]){re.escape(n)}\s*\[\s*{var}\s*\]", body)
                   for n in names) and not re.search(rf"\.points\s*\[\s*{var}\s*\]", body):
            continue
        for number in re.findall(r"\d+", m.group(2)):
            add(m, f"{m.group(0)}: point {number}")
    return sorted(found.values())


def outline_reads(root):
    """{file: [(line, what)]} of the numbered outline reads of every product
    file."""
    files = dict(product_files(root))
    members = seen_members(files)
    found = {}
    for path, text in files.items():
        reads = outline_reads_of(text, members[path])
        if reads:
            found[path] = reads
    return found


def check_outline_reads(root):
    """Prints every numbered outline read outside OUTLINE_NUMBER_FILES; the
    number of faults."""
    faults = [(path, line, what) for path, reads in outline_reads(root).items()
              if path not in OUTLINE_NUMBER_FILES for line, what in reads]
    for path, line, what in faults:
        print(f"  {path}:{line}: {what}")
    if faults:
        print(f"\n{len(faults)} read(s) of the wall outline by a point's number in a file of "
              f"more than one wall type: {OUTLINE_HINT}.")
    else:
        print("No outline point read by its number outside the builders and the files of one "
              "wall type.")
    return len(faults)


def print_outline_reads(root):
    """Prints the numbered outline reads of the tree at root, file by file,
    the listed files apart, with their totals."""
    found = outline_reads(root)
    general = {p: r for p, r in found.items() if p not in OUTLINE_NUMBER_FILES}
    listed = {p: r for p, r in found.items() if p in OUTLINE_NUMBER_FILES}
    print(f"Numbered outline reads in {root}:")
    for path, reads in sorted(general.items()):
        print(f"  {path}: {len(reads)}")
    for path, reads in sorted(listed.items()):
        print(f"  {path}: {len(reads)}   (listed: {OUTLINE_NUMBER_FILES[path]})")
    total = lambda files: sum(len(r) for r in files.values())  # noqa: E731
    print(f"General files: {total(general)} in {len(general)} files; "
          f"the listed files: {total(listed)} in {len(listed)} files.")


def main(argv):
    options = {"--counts", "--count-outline-reads"}
    args = [a for a in argv[1:] if a not in options]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    if "--counts" in argv[1:]:
        print_counts(root, NAME_TESTS)
        return 0
    if "--count-outline-reads" in argv[1:]:
        print_outline_reads(root)
        return 0
    faults = check_bare_numbers(root)
    faults += check_defaults(root)
    faults += check_name_tests(root, NAME_TESTS)
    faults += compare_with_base(root, NAME_TESTS)
    faults += check_outline_reads(root)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
