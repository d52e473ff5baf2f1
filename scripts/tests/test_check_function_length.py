#!/usr/bin/env python3
"""The function-length check on small trees: the limit, literals and comments
that hold braces, the allow-list, the folders it reads."""
import contextlib
import importlib.util
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "check_function_length", os.path.join(HERE, "..", "check_function_length.py"))
check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check)


def function(name, lines, inner=""):
    """A function of exactly `lines` lines (name line to closing brace), with
    inner as its second line."""
    body = [f"void {name}() {{", inner] + ["  Step();"] * (lines - 3) + ["}"]
    return "\n".join(body) + "\n"


def run(files):
    """Exit status and output of the check on a tree of files."""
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


class FunctionLengthTest(unittest.TestCase):
    def test_limit(self):
        self.assertEqual(run({"calc/a.cpp": function("Fits", 150)})[0], 0)
        status, out = run({"calc/a.cpp": "// one\n\n" + function("TooLong", 151)})
        self.assertEqual(status, 1)
        self.assertIn("calc/a.cpp:3: TooLong, 151 lines", out)

    def test_braces_that_open_nothing(self):
        # Each line holds a brace the function does not have; counted wrong,
        # the function would end early (and pass) or run on.
        cases = [
            ("string", 'const char* s = "}";'),
            ("escaped quote in a string", 'const char* s = "\\"}";'),
            ("character", "char c = '}';"),
            ("line comment", "// }"),
            ("block comment", "/* }\n } */"),
            ("raw string", 'const char* s = R"x(}")x";'),
            ("digit separator before a character", "int n = 1'000; char c = '}';"),
            ("preprocessor line", "#define CLOSE }"),
            ("lambda", "auto f = [] { return 1; };"),
        ]
        for name, inner in cases:
            with self.subTest(name):
                lines = 151 - inner.count("\n")
                status, out = run({"drawing/a.cpp": function("Long", lines, inner)
                                   + function("Short", 10)})
                self.assertEqual(status, 1, out)
                self.assertIn("Long, 151 lines", out)
                self.assertNotIn("Short", out)

    def test_members_and_initialisers(self):
        ctor = ("namespace n {\nclass A : public B {\n public:\n"
                "  A(int x = {}) : a_{x}, b_(2) {\n" + "    Step();\n" * 149 + "  }\n"
                "  int a_{0};\n};\n}  // namespace n\n")
        status, out = run({"shell/a.h": ctor})
        self.assertEqual(status, 1, out)
        self.assertIn("shell/a.h:4: A, 151 lines", out)

    def test_allow_list_and_folders(self):
        allowed = {"document/document_file.cpp": function("ReadBody", 300)}
        self.assertEqual(run(allowed)[0], 0)
        # Only that function of that file.
        self.assertEqual(run({"document/other.cpp": function("ReadBody", 300)})[0], 1)
        self.assertEqual(run({"document/document_file.cpp": function("ReadHead", 300)})[0], 1)
        # Tests, benchmarks and fuzz targets are not the product.
        for folder in ("tests", "bench", "fuzz"):
            with self.subTest(folder):
                self.assertEqual(run({f"{folder}/a.cpp": function("Long", 400)})[0], 0)


if __name__ == "__main__":
    unittest.main(verbosity=2 if "-v" in sys.argv else 1)
