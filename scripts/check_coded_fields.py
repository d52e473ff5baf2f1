#!/usr/bin/env python3
"""Fails on a coded field of the design compared with a bare number.

The coded settings of a design (the wall type, the guideline, the earth-pressure
method, the back ground, the backfill surface, the overturning check, the water
treatment, how the bearing capacity is given, the inclined base) are read
through their typed accessors (document/coded_fields.h) and compared with the
names of their codes. A comparison of the stored field with a digit
(`Sisin == 3`, `2 != doc.nWater`) or a `case 3:` of a switch over one is a
fault in product code, and so is one of a function's parameter that carries
the stored number (`sisin == 3`, `switch (wallType)`); tests may set and
compare the stored numbers.

Usage: scripts/check_coded_fields.py [source root]   (exit status 1 on a fault)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_function_length  # noqa: E402  (comments and literals blanked)
import check_layers  # noqa: E402  (the same product folders)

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
    code = check_function_length.blank(text)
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
    code = check_function_length.blank(text)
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


def check(root):
    out = []
    for path in sorted(check_layers.sources(root)):
        if check_layers.unit_of(path) is None:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for line, what in faults_of(text):
            out.append((path, line, what))
        for line, what in load_switch_faults_of(text):
            out.append((path, line, what))
    return out


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1
                           else os.path.join(os.path.dirname(__file__), ".."))
    faults = check(root)
    for path, line, what in faults:
        print(f"  {path}:{line}: {what}")
    if faults:
        print(f"\n{len(faults)} comparison(s) of a coded field with a bare number: compare its "
              "typed accessor, or the parameter cast to its enum, with the code's name "
              "(document/coded_fields.h).")
        return 1
    print("No coded field compared with a bare number.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
