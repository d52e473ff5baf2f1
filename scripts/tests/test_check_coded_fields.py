#!/usr/bin/env python3
"""The coded-field check on small trees: each form of a bare-number comparison
(of a field, a local copy or a parameter carrying the stored number) is named,
the typed accessors, calls and tests pass, comments and texts are no code; a
default: of a switch over a coded enum is refused, and a test of one wall type
or guideline outside the files the list lets hold them, which is held against
the main line's; both also where `using enum` or an alias spells the names."""
import ast
import contextlib
import importlib.util
import io
import os
import sys
import tempfile
import unittest
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
from test_check_function_length import git, write  # noqa: E402  (the small trees, in git)
_spec = importlib.util.spec_from_file_location(
    "check_coded_fields", os.path.join(HERE, "..", "check_coded_fields.py"))
check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check)


def check_tree(root, listed, *options):
    """Exit status and output of the check on root, with listed as the list of
    tests of one name the running script holds."""
    out = io.StringIO()
    with mock.patch.object(check, "NAME_TESTS", listed), contextlib.redirect_stdout(out):
        status = check.main(["check", *options, root])
    return status, out.getvalue()


def run(files, listed=None, *options):
    """Exit status and output of the check on a tree of files, with listed as
    its list of tests of one name (none by default: the small trees hold none
    of the product's)."""
    with tempfile.TemporaryDirectory() as root:
        write(root, files)
        return check_tree(root, listed or {}, *options)


class CodedFieldsTest(unittest.TestCase):
    def test_bare_numbers_are_named(self):
        cases = [
            ("field first", "bool f(const D& d) { return d.Sisin == 3; }", "Sisin == 3"),
            ("accessor call", "bool f(const D& d) { return d.WallType() != 0; }",
             "WallType() != 0"),
            ("number first", "bool f(const D* d) { return 2 <= d->nWater; }", "2 <= d->nWater"),
            ("a case's field", "bool f(const K& k) { return k.nWater == 1; }", "nWater == 1"),
            ("switch", "int f(const D& d) {\n switch (d.WallType()) {\n  case 3:\n   return 1;\n"
             "  default:\n   return 0;\n }\n}", "switch (d.WallType()) case 3:"),
            ("a local copy", "bool f(const D& d) {\n  const int32_t wt = d.WallType();\n"
             "  return wt == 3;\n}", "wt == 3 (a copy of a coded field)"),
            ("a second copy in one declaration", "bool f(const D& d) {\n"
             "  const int32_t wt = d.WallType(), s = d.Sisin;\n  return s == 3;\n}",
             "s == 3 (a copy of a coded field)"),
            ("a switch over a copy", "int f(const D& d) {\n  const auto s = d.Sisin;\n"
             "  switch (s) {\n    case 4:\n      return 1;\n  }\n  return 0;\n}",
             "switch (s) case 4:"),
            ("a parameter", "bool f(int32_t sisin) { return sisin == 3; }", "sisin == 3"),
            ("a parameter in another case", "bool f(int32_t chosenSisin) { return chosenSisin > 1; }",
             "chosenSisin > 1"),
            ("a parameter, number first", "bool f(int32_t BackType, int32_t newSisin) {\n"
             "  return 0 != newSisin;\n}", "0 != newSisin"),
            ("a member", "bool C::f() const { return snowListSisin_ == 2; }",
             "snowListSisin_ == 2"),
            ("a switch over a parameter", "const char* f(int32_t wallType) {\n"
             "  switch (wallType) {\n    case 0:\n      return \"a\";\n  }\n  return \"\";\n}",
             "switch (wallType) case 0:"),
        ]
        for name, code, shown in cases:
            with self.subTest(name):
                status, out = run({"calc/a.cpp": code + "\n"})
                self.assertEqual(status, 1)
                self.assertIn("calc/a.cpp:", out)
                self.assertIn(shown, out)

    def test_names_tests_and_words_pass(self):
        status, out = run({
            "calc/a.cpp": "bool f(const D& d) { return d.Back() == BackGround::kCut; }\n"
                          "// Sisin == 3 in a comment\n"
                          'const char* s = "nWater == 1";\n'
                          "int g(int x) { switch (x) { case 3: return d.Guide() == G::k; } return 0; }\n"
                          "bool h(const D& d) { return d.nWaterLevel == 2 || d.SisinX != 1; }\n"
                          "bool k(int32_t sisin) {\n"
                          "  return SisinName(sisin) == 3 || JibanSisinItem(sisin) != 2 ||\n"
                          "         WallTypeName(0) == 1 || 2 < WeightSisinItem(sisin) ||\n"
                          "         TakesRoadAllowables(static_cast<Guideline>(sisin));\n}\n"
                          "int m(int32_t wallType) {\n"
                          "  switch (static_cast<WallKind>(wallType)) {\n"
                          "    case WallKind::kMixed:\n      return 1;\n"
                          "    case WallKind::kGravity:\n      return 0;\n"
                          "  }\n  return 0;\n}\n",
            "tests/calc/a_test.cpp": "void t(D& d) { EXPECT_TRUE(d.Sisin == 3); }\n",
        })
        self.assertEqual(status, 0, out)

    def test_nested_switch_cases_are_not_the_fields(self):
        code = ("int f(const D& d, int x) {\n switch (d.Sisin) {\n  case 2: {\n"
                "   switch (x) { case 7: return 1; }\n  }\n }\n return 0;\n}\n")
        status, out = run({"report/a.cpp": code})
        self.assertEqual(status, 1)
        self.assertIn("case 2:", out)
        self.assertNotIn("case 7:", out)



class LoadSwitchesTest(unittest.TestCase):
    """The document's load switches (0 considered, 1 not, -1 not chosen) and a
    case's (1 acts) are read and written by name."""

    def test_bare_numbers_are_named(self):
        cases = [
            ("considered", "bool f(const D& d) { return d.nWind == 0; }", "nWind == 0"),
            ("not considered, number first", "bool f(const D* d) { return 1 != d->nStone; }",
             "1 != d->nStone"),
            ("not chosen", "bool f(const D& d) { return d.nAutoMobile == -1; }",
             "nAutoMobile == -1"),
            ("a case's switch of the same name", "bool f(const K& k) { return k.nSnow == 1; }",
             "nSnow == 1"),
            ("the collision of the document", "bool f(const D& d) { return d.nAutoCrash(1) != 0; }",
             "nAutoCrash(1) != 0"),
            ("a parameter carrying the switch", "bool f(int16_t docSw) { return docSw != 0; }",
             "docSw != 0"),
            ("a member carrying the switch", "bool f(const L& l) { return l.caseSwitch == 1; }",
             "caseSwitch == 1"),
            ("through a member pointer", "bool f(const D& d, const S& s) {\n"
             "  return 0 == d.*s.docSwitch;\n}", "0 == d.*s.docSwitch"),
            ("a local copy", "bool f(const D& d) {\n  const int16_t w = d.nWind;\n"
             "  return w != 1;\n}", "w != 1 (a copy of a load switch"),
            ("a write", "void f(D& d) { d.nWind = 0; }", "nWind = 0"),
            ("a write of unset", "void f(D* d) { d->nTakuchi = -1; }", "nTakuchi = -1"),
            ("a chained write", "void f(K& k) { k.nSnow = k.nTakuchi = 1; }",
             "nSnow = k.nTakuchi = 1"),
            ("a write of a choice", "void f(D& d, bool r) {\n"
             "  d.nTakuchi = G(d) == Guideline::kResidentialLand ? 0 : 1;\n}",
             "nTakuchi = G(d) == Guideline::kResidentialLand ? 0 : 1"),
            ("the collision's setter", "void f(D& d) { d.SetnAutoCrash(1, 0); }",
             "SetnAutoCrash(1, 0)"),
            ("a switch statement", "int f(const D& d) {\n  switch (d.nSnow) {\n    case 0:\n"
             "      return 1;\n  }\n  return 0;\n}", "switch (d.nSnow)"),
        ]
        for name, code, shown in cases:
            with self.subTest(name):
                status, out = run({"screens/a.cpp": code + "\n"})
                self.assertEqual(status, 1, out)
                self.assertIn("screens/a.cpp:", out)
                self.assertIn(shown, out)
                self.assertIn("a load switch", out)

    def test_names_reads_declarations_and_tests_pass(self):
        status, out = run({
            "calc/a.cpp": "bool f(const D& d, const K& k, int16_t docSw, int16_t caseSw) {\n"
                          "  return Considered(d.nWind) && Acts(k.nWind) && !NotConsidered(docSw) &&\n"
                          "         NotChosen(d.nAutoMobile) && Acts(caseSw) &&\n"
                          "         Considered(d.nAutoCrash(0)) && d.nSnowType == 0 &&\n"
                          "         Acts(k.nStoneCrash) && d.WindLoad > 0 && Acts(k.nAutoMobil);\n}\n"
                          "void g(D& d, K& k) {\n"
                          "  d.nAutoMobile = Code(LoadChoice::kConsidered);\n"
                          "  k.nSnow = Code(S ? OnOff::kOn : OnOff::kOff);\n"
                          "  d.nWind = r.InputInt16();\n"
                          "  d.SetnAutoCrash(n, static_cast<int16_t>(i));\n"
                          "  d.nSnowType = 0;\n"
                          "}\n"
                          "// d.nWind == 0 in a comment\n"
                          'const char* s = "nWind = 1";\n',
            "document/d.h": "class D {\n  int16_t nWind = 1;\n  int16_t nAutoMobile = -1;\n};\n",
            "tests/calc/a_test.cpp": "void t(D& d) { d.nWind = 0; EXPECT_TRUE(d.nWind == 0); }\n",
        })
        self.assertEqual(status, 0, out)



class CaseSwitchesTest(unittest.TestCase):
    """A case's switches act when they hold 1 and not otherwise: every read
    is the whole argument of Acts, whatever else it is compared with or
    passed to."""

    def test_reads_past_acts_are_named(self):
        cases = [
            ("not 0", "bool f(const K& k) { return k.nQuake != 0; }", "k.nQuake"),
            ("1 by a number", "bool f(const K* k) { return k->nSoilF == 1; }", "k->nSoilF"),
            ("a case's through its pointer", "bool f(const D& d) {\n"
             "  return d.pCase(0)->nStoneCrash != 0;\n}", "d.pCase(0)->nStoneCrash"),
            ("the case's collision", "bool f(const K& k) { return k.nAutoCrash; }",
             "k.nAutoCrash"),
            ("as a truth value", "int f(const K& k) { return k.nAutoMobil ? 1 : 0; }",
             "k.nAutoMobil"),
            ("handed on as it is", "std::string f(const K& k) { return Mark(k.nQuake); }",
             "k.nQuake"),
            ("inside Acts but compared", "bool f(const K& k) { return Acts(k.nQuake != 0); }",
             "k.nQuake"),
            ("an arbitrary load's", "bool f(const K& k, int i) { return k.nNini(i) != 1; }",
             "k.nNini(i)"),
            ("a shared name of a case", "bool f(const CKajyuCase& k) { return k.nWind != 0; }",
             "k.nWind"),
            ("a shared name through a case pointer",
             "bool f(const D& d) {\n  const std::shared_ptr<CKajyuCase> c = d.pCase(0);\n"
             "  return c->nWater != 0;\n}", "c->nWater"),
            ("the switch by its load", "bool f(const K& k) {\n"
             "  return CaseSwitchOf(k, CaseLoad::kQuake) == 1;\n}",
             "CaseSwitchOf(k, CaseLoad::kQuake)"),
        ]
        for name, code, shown in cases:
            with self.subTest(name):
                status, out = run({"report/a.cpp": code + "\n"})
                self.assertEqual(status, 1, out)
                self.assertIn(f"report/a.cpp:", out)
                self.assertIn(f"{shown} (a case's switch", out)

    def test_acts_writes_the_document_and_the_stored_record_pass(self):
        status, out = run({
            "calc/a.cpp": "bool f(const D& d, const CKajyuCase& k, int i) {\n"
                          "  return Acts(k.nQuake) && !Acts(d.pCase(i)->nSoilF) &&\n"
                          "         Acts( k.nNini(i) ) && Acts(CaseSwitchOf(k, CaseLoad::kWind)) &&\n"
                          "         Considered(d.nWind) && Pick(d.nWater) && r.nNini() > 0 &&\n"
                          "         Considered(d.nAutoCrash(0)) && k.Water() == OnOff::kOn;\n}\n"
                          "void g(CKajyuCase& k, D& d) {\n"
                          "  k.nQuake = 1;\n"
                          "  k.nSnow = k.nTakuchi = Code(OnOff::kOn);\n"
                          "  *(&CaseSwitchOf(k, CaseLoad::kWater)) = 0;\n"
                          "  d.nWind = r.InputInt16();\n"
                          "}\n"
                          "int16_t& CaseSwitchOf(CKajyuCase& k, CaseLoad which);\n"
                          "// k.nQuake != 0 in a comment\n"
                          'const char* s = "k.nQuake != 0";\n',
            "document/load_case.cpp": "void K::Copy(const K& s) { nQuake = s.nQuake; }\n"
                                      "int16_t f(K& k) { return k.nQuake; }\n",
            "tests/calc/a_test.cpp": "void t(K& k) { EXPECT_TRUE(k.nQuake != 0); }\n",
        })
        self.assertEqual(status, 0, out)


def switch(enum_labels, default=False, inner=""):
    """A function switching over its parameter, one return per label."""
    cases = "".join(f"    case {label}:\n      return {i};\n"
                    for i, label in enumerate(enum_labels))
    tail = "    default:\n      return -1;\n" if default else ""
    return (f"int f(WallKind w, int x) {{\n  switch (w) {{\n{cases}{inner}{tail}  }}\n"
            "  return 0;\n}\n")


class SwitchDefaultTest(unittest.TestCase):
    """A switch over a coded enum names every name and has no default:, so a
    new name makes the build list it."""

    def test_defaults_of_switches_over_coded_enums(self):
        nested_int = ("    case WallKind::kGravity: {\n      switch (x) {\n        case 1:\n"
                      "          return 5;\n        default:\n          return 6;\n"
                      "      }\n    }\n")
        nested_wall = ("int g(int x, WallKind w) {\n  switch (x) {\n    case 1:\n"
                       "      switch (w) {\n        case WallKind::kMixed:\n          return 1;\n"
                       "        default:\n          break;\n      }\n      return 2;\n"
                       "    default:\n      return 3;\n  }\n}\n")
        cases = [
            # (name, code, refused, the line and enum named)
            ("one case and a default", switch(["WallKind::kMixed"], default=True), True,
             "calc/a.cpp:5: default: in a switch over WallKind (the switch at line 2)"),
            ("every name, no default", switch(["WallKind::kBlockMasonry", "WallKind::kGravity",
                                               "WallKind::kLeaning", "WallKind::kMixed"]),
             False, None),
            ("an int switch with its own default nested in one over WallKind",
             switch(["WallKind::kMixed"], inner=nested_int), False, None),
            ("a default in a switch over an int",
             "int f(int x) {\n  switch (x) {\n    case 3:\n      return 1;\n    default:\n"
             "      return 0;\n  }\n}\n", False, None),
            ("a switch over WallKind nested in one over an int", nested_wall, True,
             "calc/a.cpp:7: default: in a switch over WallKind (the switch at line 4)"),
            ("a qualified guideline",
             "int f(Guideline g) {\n  switch (g) {\n    case norva::Guideline::kCanals: return 1;\n"
             "    default: return 0;\n  }\n}\n", True, "a switch over Guideline"),
            ("another coded enum",
             "bool f(LoadChoice c) {\n  switch (c) {\n    case LoadChoice::kUnset:\n"
             "      return true;\n    default:\n      return false;\n  }\n}\n", True,
             "calc/a.cpp:5: default: in a switch over LoadChoice"),
            ("names in comments and texts",
             "int f(int x) {\n  switch (x) {\n    // case WallKind::kMixed:\n"
             "    case 1: return \"case Guideline::kCanals:\"[0];\n"
             "    default: return 0;\n  }\n}\n",
             False, None),
        ]
        for name, code, refused, named in cases:
            with self.subTest(name):
                status, out = run({"calc/a.cpp": code})
                self.assertEqual(status, int(refused), out)
                if refused:
                    self.assertIn(named, out)
                    self.assertIn("so that a new name makes the build list the switch", out)
                else:
                    self.assertIn("No default: in a switch over a coded enum.", out)

    def test_tests_and_an_enum_the_check_does_not_read(self):
        code = switch(["WallKind::kMixed"], default=True)
        self.assertEqual(run({"tests/calc/a_test.cpp": code})[0], 0)
        status, out = run({"document/coded_fields.h": "enum class WallKind { kA };\n"
                                                      "enum class NewCode { kA };\n"})
        self.assertEqual(status, 1, out)
        self.assertIn("document/coded_fields.h:2: enum NewCode is not among the coded enums", out)
        self.assertNotIn("enum WallKind", out)


CODED_FIELDS = ("enum class WallKind : int32_t { kBlockMasonry = 0, kGravity = 1, kMixed = 3 };\n"
                "enum class Guideline : int32_t {\n  kFarmRoads = 0,\n  kCanals = 5,\n};\n")


class EnumSpellingsTest(unittest.TestCase):
    """`using enum` of a coded enum and an alias of one (using, typedef) are
    read as the enum's own names by the no-default and the single-name
    rules, within the block that declares them."""

    def test_defaults_through_using_enum_and_aliases(self):
        def body(head, label):
            return (f"int f(WallKind w) {{\n{head}  switch (w) {{\n    case {label}:\n"
                    "      return 1;\n    default:\n      return 0;\n  }\n}\n")
        cases = [
            # (name, code, refused, named)
            ("using enum in the function", body("  using enum WallKind;\n", "kMixed"), True,
             "calc/a.cpp:6: default: in a switch over WallKind (the switch at line 3)"),
            ("using enum qualified, in the switch",
             "int f(Guideline g) {\n  switch (g) {\n    using enum norva::Guideline;\n"
             "    case kCanals:\n      return 1;\n    default:\n      return 0;\n  }\n}\n",
             True, "calc/a.cpp:6: default: in a switch over Guideline (the switch at line 2)"),
            ("an alias by using", "using W = norva::WallKind;\n" + body("", "W::kMixed"), True,
             "calc/a.cpp:6: default: in a switch over WallKind (the switch at line 3)"),
            ("an alias by typedef", "typedef WallKind W;\n" + body("", "W :: kGravity"), True,
             "calc/a.cpp:6: default: in a switch over WallKind (the switch at line 3)"),
            # The names of another enum, and names the coded enum does not
            # declare, stay what they are.
            ("using enum of another enum", body("  using enum WedgeSymbol;\n", "kMixed"),
             False, None),
            ("a constant beside using enum", body("  using enum WallKind;\n", "kLimit"), False,
             None),
            # The declaration holds to the end of its block only.
            ("using enum in another function",
             "void g() {\n  using enum WallKind;\n  Use(kMixed);\n}\n" + body("", "kMixed"),
             False, None),
        ]
        for name, code, refused, named in cases:
            with self.subTest(name):
                status, out = run({"calc/a.cpp": code, "document/coded_fields.h": CODED_FIELDS})
                self.assertEqual(status, int(refused), out)
                if refused:
                    self.assertIn(named, out)
                else:
                    self.assertIn("No default: in a switch over a coded enum.", out)

    def test_single_name_tests_through_using_enum_and_aliases(self):
        cases = [
            ("using enum", "  using enum WallKind;\n  return w == kMixed;\n",
             "return w == kMixed;", "WallKind"),
            ("using enum, name first", "  using enum Guideline;\n  return kCanals != g;\n",
             "return kCanals != g;", "Guideline"),
            ("an alias", "  using G = Guideline;\n  return g != G::kFarmRoads;\n",
             "return g != G::kFarmRoads;", "Guideline"),
            ("a typedef", "  typedef norva::WallKind W;\n  return W::kGravity == w;\n",
             "return W::kGravity == w;", "WallKind"),
        ]
        for name, code, shown, enum in cases:
            with self.subTest(name):
                status, out = run({"report/a.cpp": "bool f(WallKind w, Guideline g) {\n" + code +
                                   "}\n", "document/coded_fields.h": CODED_FIELDS})
                self.assertEqual(status, 1, out)
                self.assertIn(f"report/a.cpp:3: {shown}   (a test of one {enum} in a file "
                              "not listed)", out)
        # Without the names declared, any k… name stands for the enum's; a
        # member, a qualified name and a property's argument test nothing.
        status, out = run({"report/a.cpp": "bool f(WallKind w, const S& s) {\n"
                                           "  using enum WallKind;\n"
                                           "  Use(IsMixed(kMixed), s.kOther == 1, x::kMixed == w);\n"
                                           "  return w == kAnyName;\n}\n"})
        self.assertEqual(status, 1, out)
        self.assertIn("report/a.cpp:4: return w == kAnyName;   (a test of one WallKind", out)
        self.assertNotIn("report/a.cpp:3:", out)


class NameTestsTest(unittest.TestCase):
    """A test of one wall type or guideline is refused outside the properties'
    files and the files listed, which hold no more than their count and have
    it written back when they hold fewer."""

    def test_what_counts_as_a_test_of_one_name(self):
        tests = [
            ("equal", "return d.Wall() == WallKind::kMixed;", "WallKind"),
            ("not equal, name first", "return Guideline::kCanals != g;", "Guideline"),
            ("a ternary on a local copy", "const int n = wt == WallKind::kMixed ? 1 : 0;",
             "WallKind"),
            ("qualified", "return w != norva::WallKind::kGravity;", "WallKind"),
            ("over two lines", "return d.Guide() ==\n    Guideline::kLargeBlock;", "Guideline"),
        ]
        for name, code, enum in tests:
            with self.subTest(name):
                status, out = run({"report/a.cpp": f"bool f() {{\n  {code}\n}}\n"})
                self.assertEqual(status, 1, out)
                self.assertIn(f"report/a.cpp:2: {code.split(chr(10))[0]}   "
                              f"(a test of one {enum} in a file not listed)", out)
        status, out = run({
            "report/a.cpp": "bool f(int i, WallKind w, Guideline g) {\n"
                            "  switch (w) {\n    case WallKind::kMixed:\n      return true;\n  }\n"
                            "  const WallKind all[] = {WallKind::kGravity};\n"
                            "  Use(static_cast<WallKind>(i), Guideline::kCanals);\n"
                            "  // d.Wall() == WallKind::kMixed\n"
                            "  Say(\"g == Guideline::kCanals\");\n"
                            "  return IsMixed(w) && TakesRoadAllowables(g);\n}\n",
            "document/coded_fields.h":
                "constexpr bool IsCut(BackGround b) { return b == BackGround::kCut; }\n"
                "constexpr bool IsMixed(WallKind w) { return w == WallKind::kMixed; }\n",
            "document/wall_rules.h":
                "bool R(const D& d) { return d.Guide() == Guideline::kCanals; }\n",
            "tests/calc/a_test.cpp": "TEST(A, B) { EXPECT_TRUE(d.Wall() == WallKind::kMixed); }\n"})
        self.assertEqual(status, 0, out)
        self.assertIn("WallKind 0 in 0 files, Guideline 0 in 0 files, each file as listed.", out)

    def test_listed_files_hold_their_count(self):
        two = {"shell/a.cpp": "bool f(const D& d) {\n  return d.Wall() == WallKind::kMixed ||\n"
                              "         d.Wall() != WallKind::kGravity;\n}\n"
                              "bool g(Guideline s) { return s == Guideline::kCanals; }\n"}
        key, other = ("shell/a.cpp", "WallKind"), ("shell/a.cpp", "Guideline")
        cases = [
            # (name, listed, refused, named)
            ("within its count", {key: (2, "dimensions"), other: (1, "formula")}, False,
             "WallKind 2 in 1 files, Guideline 1 in 1 files, each file as listed."),
            ("one enum's entry does not let in the other's", {key: (3, "dimensions")}, True,
             "shell/a.cpp:5: bool g(Guideline s) { return s == Guideline::kCanals; }   "
             "(a test of one Guideline in a file not listed)"),
            ("above its count", {key: (1, "dimensions"), other: (1, "formula")}, True,
             "shell/a.cpp: 2 tests of one WallKind, listed at 1: they grew\n"
             "  shell/a.cpp:2: return d.Wall() == WallKind::kMixed ||\n"
             "  shell/a.cpp:3: d.Wall() != WallKind::kGravity;"),
            # No slack to grow into later.
            ("listed above the file's", {key: (3, "dimensions"), other: (1, "formula")}, True,
             "shell/a.cpp: 2 tests of one WallKind, listed at 3: write 2 back"),
            ("a file with none left", {key: (2, "name"), other: (1, "formula"),
                                        ("calc/gone.cpp", "WallKind"): (1, "name")}, True,
             "calc/gone.cpp: no test of one WallKind left: take it off the list"),
            ("a reason not given", {key: (2, ""), other: (1, "formula")}, True,
             "shell/a.cpp: the entry of WallKind needs an enum of"),
            ("a reason not known", {key: (2, "habit"), other: (1, "formula")}, True,
             "the entry of WallKind needs an enum of ('WallKind', 'Guideline') and reason words"),
        ]
        for name, listed, refused, named in cases:
            with self.subTest(name):
                status, out = run(two, listed)
                self.assertEqual(status, int(refused), out)
                self.assertIn(named, out)

    def test_counts_in_the_list_form(self):
        files = {"calc/a.cpp": "bool f(WallKind w) { return w == WallKind::kMixed; }\n",
                 "screens/rules/a_very_long_folder_name/and_a_longer_file_name_still.cpp":
                     "bool g(Guideline g) { return g != Guideline::kFarmRoads; }\n"
                     "bool h(Guideline g) { return g == Guideline::kCanals; }\n"}
        listed = {("calc/a.cpp", "WallKind"): (4, "name dimensions")}
        status, out = run(files, listed, "--counts")
        self.assertEqual(status, 0, out)
        for line in out.splitlines():
            self.assertLessEqual(len(line), 100, line)
        self.assertEqual(ast.literal_eval(out[out.index("{"):out.index("}") + 1]), {
            ("calc/a.cpp", "WallKind"): (1, "name dimensions"),
            ("screens/rules/a_very_long_folder_name/and_a_longer_file_name_still.cpp",
             "Guideline"): (2, "?"),
        })
        self.assertIn("# WallKind: 1 tests of one name in 1 files\n"
                      "# Guideline: 2 tests of one name in 1 files", out)


class OutlineReadsTest(unittest.TestCase):
    """A point of the wall outline is read by its role; its number only in
    the builders and the files of one wall type the script lists."""

    GENERAL = "drawing/figures/a_figure.cpp"
    LISTED = "drawing/section/dimension_grw.cpp"

    def test_numbered_reads_in_a_general_file_are_refused(self):
        cases = [
            # (name, code, the read named)
            ("an index of a parameter",
             "double f(const KutaiPoints& p) {\n  return p[9].Y;\n}\n", ":2: p[9]"),
            ("the points of an outline",
             "double f(const KutaiOutline& o) {\n  return o.points[6].X;\n}\n", ":2: o.points[6]"),
            ("a call's points",
             "double f(const D& d) {\n  return MakeKutaiOutline(d, 0).points [ 3 ].Y;\n}\n",
             ":2: .points [ 3 ]"),
            ("the points' at()",
             "double f(const KutaiOutline& o) {\n  return o.points.at(6).X;\n}\n",
             ":2: o.points.at(6)"),
            ("a pointer's points' at()",
             "double f(const KutaiOutline* o) {\n  return o->points . at ( 6 ).X;\n}\n",
             ":2: o->points . at ( 6 )"),
            ("at() of points by name",
             "double f(const KutaiPoints& points) {\n  return points.at(6).X;\n}\n",
             ":2: points.at(6)"),
            ("a structured binding",
             "double f(const D& d) {\n  const auto [p, front, back] = MakeKutaiOutline(d, 0);\n"
             "  return p[4].X - front.X;\n}\n", ":3: p[4]"),
            ("a copy of the points",
             "double f(const KutaiOutline& o) {\n  const auto& w = o.points;\n"
             "  return w[10].Y;\n}\n", ":3: w[10]"),
            ("an optional outline",
             "bool f(const std::optional<KutaiPoints>& p) {\n  return (*p)[0].Y == 0;\n}\n",
             ":2: (*p)[0]"),
            ("a pick by wall type",
             "DPoint f(const D& d, const KutaiPoints& p) {\n"
             "  return HasBlockMasonry(d.Wall()) ? p[9] : p[6];\n}\n", ":2: p[6]"),
            ("a list of numbers",
             "Pts f(const KutaiPoints& p) {\n  return OutlinePoints(p, {0, 1, 2, 5});\n}\n",
             ":2: OutlinePoints(p, {0, 1, 2, 5}: point 5"),
            ("a loop over numbers",
             "void f(const KutaiPoints& p) {\n  for (int i : {2, 5, 9}) To(p[i]);\n}\n",
             ":2: for (int i : {2, 5, 9}): point 9"),
            ("the drawing sheet's points",
             "void f(SectionBuilder& b) {\n  const DPoint top = b.P(5);\n}\n", ":2: P(5)"),
        ]
        for name, code, named in cases:
            with self.subTest(name):
                status, out = run({self.GENERAL: code})
                self.assertEqual(status, 1, out)
                self.assertIn(self.GENERAL + named, out)
                self.assertIn("read the point by its role", out)
        # Each read counts: both of the pick, every number of a list.
        status, out = run({self.GENERAL: "DPoint f(bool b, const KutaiPoints& p) {\n"
                                         "  return b ? p[9] : p[6];\n}\n"
                                         "Pts g(const KutaiPoints& p) {\n"
                                         "  return OutlinePoints(p, {0, 1, 2});\n}\n"})
        self.assertIn("\n5 read(s) of the wall outline by a point's number", out)

    def test_listed_files_roles_and_other_arrays_pass(self):
        numbered = "double f(const KutaiPoints& p) {\n  return p[9].Y - p[3].Y;\n}\n"
        status, out = run({
            self.LISTED: numbered,
            "document/outline.cpp": "void B(KutaiPoints& Pts) { Pts[3] = Pts[4]; }\n",
            "tests/drawing/a_test.cpp": numbered,
            self.GENERAL:
                "double f(const D& d, const KutaiOutline& o, const std::vector<DPoint>& pts) {\n"
                "  const DPoint heel = o.At(OutlineRole::kHeel);\n"
                "  // p[9] of the block wall, o.points[6] in a comment\n"
                "  Say(\"p[9]\");\n"
                "  for (int i : {0, 1}) Use(pts[i]);\n"
                "  return heel.X + o.At(OutlineRole::kCrestBack).X + pts[0].X + pts.at(1).X +\n"
                "         d.KutaiW1(0)->X(3);\n}\n",
            # A file without an outline: its own `points` are not the wall's.
            "platform/canvas/a.cpp": "QPointF f(const Op& op) { return op.points[0]; }\n",
        })
        self.assertEqual(status, 0, out)
        self.assertIn("No outline point read by its number outside the builders", out)

    def test_a_member_holding_the_outline_is_read_by_role_where_it_is_seen(self):
        header = ("#pragma once\n#include \"document/outline.h\"\n"
                  "struct CaseInput {\n  const KutaiPoints& wall;\n  int part = 0;\n};\n"
                  "class Shape {\n public:\n  DPoint Top() const;\n\n private:\n"
                  "  const KutaiOutline& o_;\n};\n"
                  "// A function's local is no member.\n"
                  "inline double Local() {\n  KutaiPoints p{};\n  return 0;\n}\n")
        # A file that names no outline type but sees the struct through the
        # header that includes the one declaring it.
        reader = ("#include \"calc/b.h\"\n"
                  "double f(const CaseInput& c, const CaseInput* in) {\n"
                  "  return c.wall[6].Y + in->wall.at(3).X;\n}\n"
                  "DPoint Shape::Top() const { return o_.at(9); }\n")
        files = {"calc/a.h": header, "calc/b.h": "#pragma once\n#include \"a.h\"\n",
                 self.GENERAL: reader}
        status, out = run(files)
        self.assertEqual(status, 1, out)
        for named in (":3: c.wall[6]", ":3: in->wall.at(3)", ":5: o_.at(9)"):
            self.assertIn(self.GENERAL + named, out)
        self.assertIn("\n3 read(s) of the wall outline by a point's number", out)
        # Where the declaration is not seen, another struct's `wall` is not the
        # outline; nor is a member read by role, or by a variable index.
        files[self.GENERAL] = ("double f(const CaseInput& c, int i) {\n"
                               "  return c.wall.At(OutlineRole::kHeel).X + c.wall[i].Y;\n}\n")
        files["report/c.cpp"] = "double g(const Panel& q) { return q.wall[2] + q.p[0]; }\n"
        status, out = run(files)
        self.assertEqual(status, 0, out)

    def test_a_member_is_the_outline_only_on_the_type_that_declares_it(self):
        # A header's struct holds the outline as `pts`; a driver of the file
        # that sees it has points of its own under the same name.
        header = ("#pragma once\n#include \"document/outline.h\"\n"
                  "struct Section {\n  const KutaiPoints& pts;\n};\n")
        reader = ("#include \"calc/a.h\"\n"
                  "struct Driver {\n  const std::vector<DPoint>& pts;\n};\n"
                  "double f(Driver& dv, const std::shared_ptr<Section>& s) {\n"
                  "  const DPoint& p0 = dv.pts[0];\n"
                  "  return p0.X + s->pts[6].Y + Make().pts.at(2).X;\n}\n")
        status, out = run({"calc/a.h": header, self.GENERAL: reader})
        self.assertEqual(status, 1, out)
        # The section's points, through a pointer to it or a call's result
        # whose type the file does not tell, are the outline; the driver's not.
        for named in (":7: s->pts[6]", ":7: .pts.at(2)"):
            self.assertIn(self.GENERAL + named, out)
        self.assertNotIn("dv.pts[0]", out)
        self.assertIn("\n2 read(s) of the wall outline by a point's number", out)

    def test_a_local_alias_is_read_by_its_own_declaration(self):
        # Another header declares a `q` of another type; the file's own `q` is
        # an alias of the section, so its `pts` are the outline.
        header = ("#pragma once\n#include \"document/outline.h\"\n"
                  "struct Section {\n  const KutaiPoints& pts;\n};\n")
        other = "#pragma once\nstruct Panel {\n  int pts[8];\n};\nvoid Use(const Panel& q);\n"
        cases = [
            # (name, code, the read named or None)
            ("an auto alias of the section",
             "double f(const Section& s) {\n  auto& q = s;\n  return q.pts[6].X;\n}\n",
             ":5: q.pts[6]"),
            ("an alias through another alias",
             "double f(const Section& s) {\n  const auto& r = s;\n  auto& q = r;\n"
             "  return q.pts[6].X;\n}\n", ":6: q.pts[6]"),
            ("the file's own declaration of the other type",
             "double f(const Panel& q) {\n  return q.pts[6];\n}\n", None),
        ]
        for name, code, named in cases:
            with self.subTest(name):
                status, out = run({"calc/a.h": header, "calc/o.h": other,
                                   self.GENERAL: "#include \"calc/a.h\"\n#include \"calc/o.h\"\n" +
                                   code})
                if named is None:
                    self.assertEqual(status, 0, out)
                else:
                    self.assertEqual(status, 1, out)
                    self.assertIn(self.GENERAL + named, out)

    def test_names_cut_from_longer_words_declare_nothing(self):
        # The header names the roles kToe, kToeTop and kHeel: no part of a
        # word is a declaration, so `e`, `p` and `l` have no type from it and
        # an object whose type the file does not tell still reads the outline.
        header = ("#pragma once\n"
                  "enum class OutlineRole { kToe, kToeTop, kHeel };\n"
                  "struct CaseInput {\n  const KutaiPoints& wall;\n};\n")
        cases = [
            # (name, code, the read named)
            ("an auto alias",
             "double f(const Run& r) {\n  const auto& e = r.Case();\n  return e.wall[6].Y;\n}\n",
             ":4: e.wall[6]"),
            ("a generic lambda's parameter",
             "double f() {\n  auto top = [](const auto& p) { return p.wall[6].Y; };\n"
             "  return top(Make());\n}\n", ":3: p.wall[6]"),
            ("a parameter of the declaring type",
             "double f(const CaseInput& l) {\n  return l.wall.at(2).X;\n}\n",
             ":3: l.wall.at(2)"),
        ]
        for name, code, named in cases:
            with self.subTest(name):
                status, out = run({"calc/a.h": header,
                                   self.GENERAL: "#include \"calc/a.h\"\n" + code})
                self.assertEqual(status, 1, out)
                self.assertIn(self.GENERAL + named, out)

    def test_counts_of_any_tree(self):
        files = {self.GENERAL: "double f(const KutaiPoints& p) {\n  return p[9].Y + p[6].Y;\n}\n",
                 "report/b.cpp": "double g(const KutaiOutline& o) { return o.points[2].X; }\n",
                 self.LISTED: "double h(const KutaiPoints& p) { return p[4].X; }\n",
                 "calc/c.cpp": "double k(const KutaiPoints& p) { return p[0].X; }\n"}
        status, out = run(files, None, "--count-outline-reads")
        self.assertEqual(status, 0, out)
        self.assertIn(f"  {self.GENERAL}: 2\n", out)
        self.assertIn(f"  {self.LISTED}: 1   (listed: the gravity wall's dimension chains)", out)
        self.assertIn("General files: 4 in 3 files; the listed files: 1 in 1 files.", out)
        with tempfile.TemporaryDirectory() as root:
            write(root, {self.GENERAL: "int f(const KutaiPoints& p) { return 0; }\n"})
            status, out = check_tree(root, {}, "--count-outline-reads")
        self.assertEqual(status, 0, out)
        self.assertIn("General files: 0 in 0 files; the listed files: 0 in 0 files.", out)


def commit_list(root, listed, message):
    """Commits a script whose list of tests of one name is listed (no list
    at all for None), and whatever else is in root."""
    write(root, {check.SCRIPT_PATH: "" if listed is None else f"NAME_TESTS = {listed!r}\n"})
    git(root, "add", "-A")
    git(root, "commit", "-q", "--allow-empty", "-m", message)


class NameTestsAgainstMainLineTest(unittest.TestCase):
    """The list the running script holds against the one where the branch left
    main: main commits `at_base`, a branch then commits its own list (which is
    not what is compared)."""

    def test_entries_against_the_merge_base(self):
        key = ("calc/a.cpp", "WallKind")
        tests = {n: "bool f(WallKind w) {\n" + "  Use(w == WallKind::kMixed);\n" * n + "}\n"
                 for n in (2, 3)}

        def main_moved_on(root):
            git(root, "checkout", "-q", "main")
            commit_list(root, {key: (3, "name")}, "main later")
            git(root, "checkout", "-q", "topic")

        cases = [
            # (name, at base, listed, tests in the file, then, refused, named)
            ("as at the base", {key: (3, "name")}, {key: (3, "name")}, 3, None, False,
             "no entry new or higher"),
            ("lowered", {key: (3, "name")}, {key: (2, "name")}, 2, None, False,
             "no entry new or higher"),
            ("raised on the branch", {key: (2, "name")}, {key: (3, "name")}, 3, None, True,
             "calc/a.cpp: WallKind is listed at 3, at 2 at the merge base with main"),
            ("added on the branch", {}, {key: (2, "name")}, 2, None, True,
             "calc/a.cpp: WallKind is listed at 2 but not at the merge base with main"),
            # The branch point counts, not main's later list.
            ("main raised it later", {key: (2, "name")}, {key: (3, "name")}, 3, main_moved_on,
             True, "at 2 at the merge base with main"),
            ("no list on the main line yet", None, {key: (2, "name")}, 2, None, False,
             "No list of tests of one name at the merge base with main"),
        ]
        for name, at_base, listed, n, then, refused, named in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as root:
                    git(root, "init", "-q", "-b", "main")
                    write(root, {"calc/a.cpp": tests[n]})
                    commit_list(root, at_base, "main")
                    git(root, "checkout", "-q", "-b", "topic")
                    commit_list(root, {key: (9, "name")}, "branch")
                    if then:
                        then(root)
                    status, out = check_tree(root, listed)
                self.assertEqual(status, int(refused), out)
                self.assertIn(named, out)
        # Outside git there is nothing to hold the list against.
        status, out = run({"calc/a.cpp": tests[2]}, {key: (2, "name")})
        self.assertEqual(status, 0, out)
        self.assertIn("not held against the main line", out)


if __name__ == "__main__":
    unittest.main()
