#!/usr/bin/env python3
"""The coded-field check on small trees: each form of a bare-number comparison
(of a field, a local copy or a parameter carrying the stored number) is named,
the typed accessors, calls and tests pass, comments and texts are no code."""
import contextlib
import importlib.util
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
_spec = importlib.util.spec_from_file_location(
    "check_coded_fields", os.path.join(HERE, "..", "check_coded_fields.py"))
check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check)


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check.main(["check", root])
        return status, out.getvalue()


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
            "calc/a.cpp": "bool f(const D& d) { return d.Wall() == WallKind::kMixed; }\n"
                          "// Sisin == 3 in a comment\n"
                          'const char* s = "nWater == 1";\n'
                          "int g(int x) { switch (x) { case 3: return d.Guide() == G::k; } return 0; }\n"
                          "bool h(const D& d) { return d.nWaterLevel == 2 || d.SisinX != 1; }\n"
                          "bool k(int32_t sisin) {\n"
                          "  return SisinName(sisin) == 3 || JibanSisinItem(sisin) != 2 ||\n"
                          "         WallTypeName(0) == 1 || 2 < WeightSisinItem(sisin) ||\n"
                          "         static_cast<Guideline>(sisin) == Guideline::kCanals;\n}\n"
                          "int m(int32_t wallType) {\n"
                          "  switch (static_cast<WallKind>(wallType)) {\n"
                          "    case WallKind::kMixed:\n      return 1;\n    default:\n      return 0;\n"
                          "  }\n}\n",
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
                          "         d.nStoneCrash == 1 && d.WindLoad > 0 && d.nAutoMobil == 1;\n}\n"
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


if __name__ == "__main__":
    unittest.main()
