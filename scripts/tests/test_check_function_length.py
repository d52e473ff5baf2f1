#!/usr/bin/env python3
"""The function-length check on small trees: the limit, literals and comments
that hold braces, the allow-list, the list of long functions that may only
shrink and says their length, the folders it reads, the lists and the limit
held against the main line's."""
import contextlib
import importlib.util
import io
import os
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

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


def write(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


# An allow-list, as the small trees' main lines hold it.
ALLOWED = {("document/document_file.cpp", "ReadBody")}


def check_tree(root, listed, allowed=None, limit=None):
    """Exit status and output of the check on root, with listed, allowed
    (the product's by default) and limit as the running script holds them."""
    out = io.StringIO()
    with mock.patch.object(check, "LISTED", listed), \
            mock.patch.object(check, "ALLOWED", ALLOWED if allowed is None else allowed), \
            mock.patch.object(check, "LIMIT", limit or check.LIMIT), \
            contextlib.redirect_stdout(out):
        status = check.main(["check", root])
    return status, out.getvalue()


def run(files, listed=None):
    """Exit status and output of the check on a tree of files, with listed as
    its list of long functions (none by default: the small trees hold none of
    the product's)."""
    with tempfile.TemporaryDirectory() as root:
        write(root, files)
        return check_tree(root, listed or {})


def git(root, *args):
    env = {**os.environ, "GIT_AUTHOR_NAME": "t", "GIT_AUTHOR_EMAIL": "t@example.org",
           "GIT_COMMITTER_NAME": "t", "GIT_COMMITTER_EMAIL": "t@example.org",
           "GIT_CONFIG_GLOBAL": os.devnull, "GIT_CONFIG_NOSYSTEM": "1"}
    subprocess.run(["git", "-C", root, *args], check=True, capture_output=True, env=env)


def commit_list(root, listed, message, allowed=None):
    """Commits a script whose lists are listed and allowed (the product's by
    default), and whatever else is in root."""
    allowed = ALLOWED if allowed is None else allowed
    write(root, {check.SCRIPT_PATH: f"LIMIT = 100\nALLOWED = {allowed!r}\n"
                                    f"LISTED = {listed!r}\n"})
    git(root, "add", "-A")
    git(root, "commit", "-q", "--allow-empty", "-m", message)


class FunctionLengthTest(unittest.TestCase):
    def test_limit(self):
        self.assertEqual(run({"calc/a.cpp": function("Fits", 100)})[0], 0)
        status, out = run({"calc/a.cpp": "// one\n\n" + function("TooLong", 101)})
        self.assertEqual(status, 1)
        self.assertIn("calc/a.cpp:3: TooLong, 101 lines", out)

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
                lines = 101 - inner.count("\n")
                status, out = run({"drawing/a.cpp": function("Long", lines, inner)
                                   + function("Short", 10)})
                self.assertEqual(status, 1, out)
                self.assertIn("Long, 101 lines", out)
                self.assertNotIn("Short", out)

    def test_members_and_initialisers(self):
        ctor = ("namespace n {\nclass A : public B {\n public:\n"
                "  A(int x = {}) : a_{x}, b_(2) {\n" + "    Step();\n" * 99 + "  }\n"
                "  int a_{0};\n};\n}  // namespace n\n")
        status, out = run({"shell/a.h": ctor})
        self.assertEqual(status, 1, out)
        self.assertIn("shell/a.h:4: A, 101 lines", out)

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

    def test_listed_functions_may_only_shrink(self):
        listed = {("calc/a.cpp", "Long"): 130}
        cases = [
            ("as long as listed", 130, 0, "Long, 130 lines (listed)"),
            # No slack to grow into later: the new length is written back.
            ("shorter, still over the limit", 120, 1,
             "Long, 120 lines (listed at 130: it shrank, write 120 back)"),
            ("grown", 131, 1, "(listed at 130: it grew)"),
            ("fits the limit now", 100, 1, "Long is listed but no longer over 100 lines"),
        ]
        for name, lines, status, named in cases:
            with self.subTest(name):
                got, out = run({"calc/a.cpp": function("Long", lines)}, listed)
                self.assertEqual(got, status, out)
                self.assertIn(named, out)
        # Gone from its file, or another function of the file: not listed.
        status, out = run({"calc/a.cpp": function("Other", 120)}, listed)
        self.assertEqual(status, 1, out)
        self.assertIn("Long is listed but no longer", out)
        self.assertIn("Other, 120 lines\n", out)


class ListAgainstMainLineTest(unittest.TestCase):
    """The list the running script holds against the one where the branch left
    main. Each repository: main commits `at_base`, then `setup` moves on."""

    def check_repo(self, at_base, listed, files, setup=None):
        with tempfile.TemporaryDirectory() as root:
            git(root, "init", "-q", "-b", "main")
            write(root, files)
            commit_list(root, at_base, "main")
            if setup:
                setup(root)
            return check_tree(root, listed)

    def test_entries_against_the_merge_base(self):
        key = ("calc/a.cpp", "Long")

        def branch(root):
            # The branch commits its own list: it must not be what is compared.
            git(root, "checkout", "-q", "-b", "topic")
            commit_list(root, {key: 140}, "raise")

        def main_moved_on(root):
            branch(root)
            git(root, "checkout", "-q", "main")
            commit_list(root, {key: 140}, "main later")
            git(root, "checkout", "-q", "topic")

        cases = [
            ("as at the base", {key: 130}, {key: 130}, 130, branch, 0, "no entry new or higher"),
            ("lowered", {key: 130}, {key: 120}, 120, branch, 0, "no entry new or higher"),
            ("raised on the branch", {key: 120}, {key: 130}, 130, branch, 1,
             "Long is listed at 130, at 120 at the merge base with main"),
            ("added on the branch", {}, {key: 130}, 130, branch, 1,
             "Long is listed at 130 but not at the merge base with main"),
            # The branch point counts, not main's later list.
            ("main raised it later", {key: 120}, {key: 130}, 130, main_moved_on, 1,
             "at 120 at the merge base with main"),
            ("moved with its file", {key: 130}, {("calc/sub/a.cpp", "Long"): 130}, 130, branch,
             0, "no entry new or higher"),
        ]
        for name, at_base, listed, lines, setup, status, named in cases:
            with self.subTest(name):
                path = next(iter(listed))[0]
                got, out = self.check_repo(at_base, listed, {path: function("Long", lines)},
                                           setup)
                self.assertEqual(got, status, out)
                self.assertIn(named, out)

    def test_allowed_against_the_merge_base(self):
        # A long function let in by allowing it in the same change is as new
        # as one added to the list. The main line allows ReadBody and lists
        # Long; the branch commits its own lists, which are not what is
        # compared.
        long_key = ("calc/a.cpp", "Long")
        moved = ("document/file/document_file.cpp", "ReadBody")
        files = {"document/document_file.cpp": function("ReadBody", 300),
                 "calc/a.cpp": function("Long", 150)}
        cases = [
            ("as at the base", ALLOWED, {long_key: 150}, files, 0,
             "no entry new or higher, no limit raised"),
            # Taken off the list and allowed instead.
            ("listed one allowed", ALLOWED | {long_key}, {}, files, 1,
             "calc/a.cpp: Long is allowed but not at the merge base with main"),
            ("new one allowed", ALLOWED | {("calc/b.cpp", "New")}, {long_key: 150},
             {**files, "calc/b.cpp": function("New", 150)}, 1,
             "calc/b.cpp: New is allowed but not at the merge base with main"),
            ("dropped", set(), {long_key: 150}, files, 1, "ReadBody, 300 lines\n"),
            ("moved with its file", {moved}, {long_key: 150},
             {moved[0]: function("ReadBody", 300), "calc/a.cpp": function("Long", 150)}, 0,
             "no entry new or higher"),
        ]
        for name, allowed, listed, tree, status, named in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as root:
                    git(root, "init", "-q", "-b", "main")
                    write(root, tree)
                    commit_list(root, {long_key: 150}, "main")
                    git(root, "checkout", "-q", "-b", "topic")
                    commit_list(root, listed, "branch", allowed)
                    got, out = check_tree(root, listed, allowed)
                self.assertEqual(got, status, out)
                self.assertIn(named, out)

    def test_limit_against_the_merge_base(self):
        key = ("calc/a.cpp", "Long")
        with tempfile.TemporaryDirectory() as root:
            git(root, "init", "-q", "-b", "main")
            write(root, {"calc/a.cpp": function("Long", 150)})
            commit_list(root, {key: 150}, "main")
            git(root, "checkout", "-q", "-b", "topic")
            commit_list(root, {}, "branch")
            # Raised so that the function fits and leaves the list: the base's
            # limit still holds.
            status, out = check_tree(root, {}, limit=200)
            self.assertEqual(status, 1, out)
            self.assertIn("the limit is 200 lines, 100 at the merge base with main", out)
            # Lowered: the function stays listed, nothing else is over.
            status, out = check_tree(root, {key: 150}, limit=90)
            self.assertEqual(status, 0, out)

    def test_without_a_main_line(self):
        key = ("calc/a.cpp", "Long")
        files = {"calc/a.cpp": function("Long", 130)}

        def rename_main(root):
            git(root, "branch", "-q", "-m", "main", "trunk")

        def clone_on_topic(root):
            # A CI clone: only the remote's main line is there.
            clone = os.path.join(root, "clone")
            git(root, "clone", "-q", root, clone)
            git(clone, "checkout", "-q", "-b", "topic")
            git(clone, "branch", "-q", "-D", "main")
            commit_list(clone, {key: 140}, "raise")
            return clone

        cases = [
            # On main, or with no main at all: HEAD's list, so an uncommitted
            # rise still fails.
            ("on main", None, 1, "at 120 at HEAD"),
            ("no main", rename_main, 1, "at 120 at HEAD"),
            ("only origin/main", clone_on_topic, 1, "at 120 at the merge base with origin/main"),
        ]
        for name, setup, status, named in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as root:
                    git(root, "init", "-q", "-b", "main")
                    write(root, files)
                    commit_list(root, {key: 120}, "main")
                    where = (setup(root) if setup else None) or root
                    got, out = check_tree(where, {key: 130})
                self.assertEqual(got, status, out)
                self.assertIn(named, out)
        # Outside git there is nothing to hold the list against.
        status, out = run(files, {key: 130})
        self.assertEqual(status, 0, out)
        self.assertIn("not held against the main line", out)


if __name__ == "__main__":
    unittest.main(verbosity=2 if "-v" in sys.argv else 1)
