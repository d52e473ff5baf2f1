#!/usr/bin/env python3
"""The layer checker on small trees: a clean tree passes, each kind of bad
include fails and is named."""
import importlib.util
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "check_layers", os.path.join(HERE, "..", "check_layers.py"))
check_layers = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check_layers)

# A tree whose includes keep the layers: down, beside, "../" down, Qt where
# Qt is allowed.
CLEAN = {
    "text/t.h": "",
    "document/d.h": '#include "text/t.h"\n',
    "document/d.cpp": '#include "d.h"\n#include <string>\n',
    "calc/stability/c.cpp": '#include "../../document/d.h"\n#include "../c.h"\n',
    "calc/c.h": "",
    # The calculation's subfolders, each on those below it: the earth
    # pressure on the stability steps, the members on both, the run on all.
    "calc/loads/l.h": '#include "calc/c.h"\n',
    "calc/stability/s.h": '#include "calc/loads/l.h"\n',
    "calc/earth_pressure/e.h": '#include "../stability/s.h"\n',
    "calc/member/m.h": '#include "calc/earth_pressure/e.h"\n#include "calc/stability/s.h"\n',
    "calc/run/r.cpp": '#include "calc/member/m.h"\n#include <calc/earth_pressure/e.h>\n',
    # The drawing's: the section on the base, the figures on both, the sheet
    # on all.
    "drawing/base/b.h": '#include "calc/c.h"\n',
    "drawing/section/s.h": '#include "drawing/base/b.h"\n',
    "drawing/figures/f.h": '#include "../section/s.h"\n#include "drawing/base/b.h"\n',
    "drawing/sheet/sh.h": '#include "drawing/base/b.h"\n#include "drawing/figures/f.h"\n',
    "screens/rules/r.h": "",
    "screens/rules/r.cpp": '#include "r.h"\n#include "calc/c.h"\n',
    "platform/p.cpp": '#include <QWidget>\n#include "QtCore/qstring.h"\n',
    "shell/s.cpp": '#include "platform/p.h"\n#include "QWidget"\n',
    "screens/w.cpp": '#include "shell/s.h"\n#include "rules/r.h"\n',
    # Screen folders on the shared pieces and on each other one way, all of
    # them registered from screens/ itself.
    "screens/a/a.h": '#include "screens/w.h"\n#include "screens/b/b.h"\n',
    "screens/b/b.h": '#include "../w.h"\n',
    "screens/register_windows.cpp": '#include "screens/a/a.h"\n#include "b/b.h"\n',
    "screens/rules/a/ra.h": '#include "screens/rules/r.h"\n',
    "report/driver/dr.h": '#include "report/style/st.h"\n',
    "report/chapter/ch.h": '#include "report/driver/dr.h"\n',
    "report/register.cpp": '#include "report/chapter/ch.h"\n',
    "tests/calc/x_test.cpp": '#include "screens/w.h"\n#include <QWidget>\n',
}


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def faults_of(files):
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, files)
        return check_layers.check(root)[3]


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        self.assertEqual(faults_of(CLEAN), [])

    def test_build_folders_are_not_product(self):
        # fuzz/run.sh builds into build-fuzz/, beside build/; cmake -B may name
        # any folder. Each holds CMakeCache.txt from its first configuration.
        generated = {}
        for folder in ("build", "build-fuzz", "out"):
            generated[f"{folder}/CMakeCache.txt"] = ""
            generated[f"{folder}/norva_autogen/moc_a.cpp"] = '#include <QObject>\n#include "x.h"\n'
        self.assertEqual(faults_of({**CLEAN, **generated}), [])

    def test_only_build_trees_are_skipped(self):
        cases = [
            # A folder named like a build tree but none: its code is product code
            # without a layer.
            ("build-like name", {"buildings/b.cpp": "int b;\n"},
             "buildings/b.cpp: product file outside the known folders"),
            # A stray cache file does not hide a product folder.
            ("product folder with a cache file", {"calc/CMakeCache.txt": "",
                                                  "calc/c.h": '#include "shell/s.h"\n'},
             "calc/c.h:1: upward include"),
        ]
        for name, change, named in cases:
            with self.subTest(name):
                faults = faults_of({**CLEAN, **change})
                self.assertTrue(any(named in f for f in faults), faults)

    def test_every_cpp_extension_is_read(self):
        for ext in ("hpp", "hh", "hxx", "inl", "ipp", "tpp", "cc", "cxx", "c", "C", "ixx"):
            with self.subTest(ext):
                faults = faults_of({**CLEAN, f"text/t2.{ext}": '#include "shell/s.h"\n'})
                self.assertTrue(any(f"text/t2.{ext}:1: upward include" in f for f in faults),
                                faults)

    def test_angle_includes_of_product_folders_are_judged(self):
        # Down the layers in <> form is counted like the quoted form.
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**CLEAN, "calc/c.h": "#include <document/d.h>\n"})
            counts, _, _, faults = check_layers.check(root)
        self.assertEqual(faults, [])
        self.assertEqual(counts[("calc", "document")], 2)
        # A library header that only shares a folder name is not ours.
        self.assertEqual(faults_of({**CLEAN, "text/t.h": "#include <shell/none.h>\n"}), [])

    def test_each_bad_include_fails(self):
        cases = [
            ("upward include", {"text/t.h": '#include "document/d.h"\n'}, "text/t.h:1"),
            ("upward include by ../", {"calc/c.h": '#include "../shell/s.h"\n'}, "calc/c.h:1"),
            ("upward include in <>", {"document/d.h": "#include <calc/c.h>\n"},
             "document/d.h:1: upward include"),
            ("cycle through <>", {"platform/p.h": "#include <renderer/v.h>\n",
                                  "renderer/v.h": '#include "platform/p.h"\n'},
             "include cycle: platform -> renderer -> platform"),
            ("sibling of a higher folder", {"screens/rules/q.h": '#include "../w.h"\n',
                                            "screens/w.h": ""}, "screens/rules/q.h:1"),
            ("out of the root", {"text/t.h": '#include "../../x.h"\n'}, "text/t.h:1"),
            ("quoted Qt class in the core", {"calc/c.h": '#include "QWidget"\n'}, "calc/c.h:1"),
            ("quoted Qt module path", {"drawing/base/g.h": '#include "QtCore/qstring.h"\n'},
             "drawing/base/g.h:1"),
            ("quoted lower-case Qt header", {"report/r.h": '#include "qglobal.h"\n'},
             "report/r.h:1"),
            ("Qt in the screen rules", {"screens/rules/r.cpp": "#include <QString>\n"},
             "screens/rules/r.cpp:1"),
            ("Qt under its versioned folder", {"calc/c.h": "#include <qt6/QtCore/qstring.h>\n"},
             "calc/c.h:1"),
            # A folder without a layer would leave its includes unchecked.
            ("product file in an unknown folder", {"tools/t.cpp": '#include "shell/s.h"\n'},
             "tools/t.cpp"),
            ("cycle in one layer", {"platform/p.h": '#include "renderer/v.h"\n',
                                    "renderer/v.h": '#include "platform/p.h"\n'},
             "include cycle: platform -> renderer -> platform"),
            ("cycle of screen folders", {"screens/b/b.h": '#include "screens/a/a.h"\n'},
             "include cycle: screens/a -> screens/b -> screens/a"),
            ("cycle of screen rules folders", {"screens/rules/b/rb.h": '#include "../a/ra.h"\n',
                                               "screens/rules/a/ra.h": '#include "../b/rb.h"\n'},
             "include cycle: screens/rules/a -> screens/rules/b -> screens/rules/a"),
            ("shared screen piece on a screen", {"screens/w.h": '#include "screens/a/a.h"\n'},
             "screens/w.h:1: upward include"),
            ("screen on the registration", {"screens/b/b.h": '#include "../register_windows.h"\n',
                                            "screens/register_windows.h": ""},
             "screens/b/b.h:1: upward include"),
            ("report driver on a chapter", {"report/driver/dr.h": '#include "../chapter/ch.h"\n'},
             "report/driver/dr.h:1: upward include"),
            ("cycle of report chapters", {"report/other/o.h": '#include "report/chapter/ch.h"\n',
                                          "report/chapter/ch.h": '#include "report/other/o.h"\n'},
             "include cycle: report/chapter -> report/other -> report/chapter"),
            # The calculation's and the drawing's subfolders in their order: no
            # two of them include each other both ways.
            ("stability on the earth pressure",
             {"calc/stability/s.h": '#include "calc/earth_pressure/e.h"\n'},
             "calc/stability/s.h:1: upward include calc/earth_pressure/e.h (calc/stability/ is "
             "below calc/earth_pressure/)"),
            ("two-way include of calc subfolders",
             {"calc/stability/s.h": '#include "../earth_pressure/e.h"\n'},
             "include cycle: calc/earth_pressure -> calc/stability -> calc/earth_pressure"),
            ("member on the run", {"calc/member/m.h": "#include <calc/run/r.h>\n",
                                   "calc/run/r.h": ""},
             "calc/member/m.h:1: upward include"),
            ("calc's own files on a subfolder", {"calc/c.h": '#include "loads/l.h"\n'},
             "calc/c.h:1: upward include"),
            ("section on a figure", {"drawing/section/s.h": '#include "drawing/figures/f.h"\n'},
             "drawing/section/s.h:1: upward include"),
            ("figure on the sheet", {"drawing/figures/f.h": '#include "../sheet/sh.h"\n'},
             "drawing/figures/f.h:1: upward include"),
            ("base on the section", {"drawing/base/b.h": '#include "drawing/section/s.h"\n'},
             "include cycle: drawing/base -> drawing/section -> drawing/base"),
            # A subfolder without a place would leave its includes unjudged.
            ("calc subfolder without a layer", {"calc/extra/x.h": '#include "calc/run/r.h"\n',
                                                "calc/run/r.h": ""},
             "calc/extra/x.h: calc/extra/ has no layer among the subfolders of calc/"),
            ("file at drawing/ itself", {"drawing/d.h": ""},
             "drawing/d.h: drawing/ has no layer among the subfolders of drawing/"),
            # Each include keeps the layers; the top-level folders still loop.
            ("cycle of top-level folders", {"shell/s.h": '#include "screens/rules/r.h"\n'},
             "include cycle: screens -> shell -> screens"),
        ]
        for name, change, named in cases:
            with self.subTest(name):
                faults = faults_of({**CLEAN, **change})
                self.assertTrue(any(named in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main(verbosity=2 if "-v" in sys.argv else 1)
