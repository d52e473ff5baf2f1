#!/usr/bin/env python3
"""Lists the includes between the program's folders and fails on a bad one.

Each product folder is a layer (the table below, lowest first). A file may
include its own folder and the folders of lower layers; an include of a higher
layer, or a cycle between folders of the same layer, fails the check. The
subfolders of calc/, drawing/, report/, screens/ and screens/rules/ are
checked the same way among themselves (SUBFOLDERS): in calc/ the files at
calc/ itself, then the load calculators, the stability steps, the earth
pressure, the member stresses and the run, each above the one before; in
drawing/ the canvas and dimension lines (base), the section, the report
figures and the sheet; in report/ the style, the formulas and the driver below the
chapters, the chapters below the registration at report/ itself; in screens/
the shared pieces at screens/ itself below the screen folders, those below
their registration (register_windows); in screens/rules/ the shared box field
below the screens' rules. Subfolders of one layer may include one another, but
not in a cycle. In calc/ and drawing/ every subfolder has a layer of its own,
so two of them never include each other both ways, and a file in a subfolder
(or at the folder itself) the table does not name fails: a new subfolder is
given its place before it holds code. The top-level folders (the tree as a
newcomer sees it) must not include each other in a cycle either. The core
layers (up to report/) and the Qt-free screen rules (screens/rules/) must not
include a Qt header, in <> or in "" form. A product file in a top-level folder
the table does not know fails too: a new folder is given its layer before it
holds code.

A quoted include is found beside the including file first ("sibling.h",
"../x.h"), then from the source root; it is judged by the file it names. One
that leads out of the source root is a fault. An angle include that names a
file of a product folder (<calc/x.h>) is judged the same way; any other angle
include is a system or library header.

Every C++ source and header is read (CPP_EXTENSIONS). The build trees are
skipped: a top-level folder holding CMakeCache.txt (build/, build-fuzz/, any
folder CMake was pointed at with -B), never one of the product folders, so a
product folder cannot go unchecked whatever its name.

Usage: scripts/check_layers.py [source root]   (exit status 1 on a fault)
"""
import os
import posixpath
import re
import sys
from collections import defaultdict

# (folder prefix, layer); the longest matching prefix names a file's unit.
UNITS = [
    ("text", 0),
    ("sxf_writer/common", 0),
    ("document", 1),
    ("sxf_writer", 1),
    ("calc", 2),
    ("drawing", 3),
    ("report", 4),
    ("screens/rules", 5),
    ("platform", 6),
    ("renderer", 6),
    ("shell", 7),
    ("screens", 8),
    ("exports", 9),
    ("app", 9),
]
CORE_LAYER_MAX = 5  # text … report and the screen rules: no Qt

# Folders whose subfolders are layers of their own: (layers by subfolder, the
# layer of any other subfolder, or None where another subfolder is a fault).
# "" names the files of the folder itself, "/stem" one of those files by its
# stem.
SUBFOLDERS = {
    # The stability steps read a case's earth pressure from its record and
    # never call the routines that compute it: they sit below them.
    "calc": ({"": 0, "loads": 1, "stability": 2, "earth_pressure": 3, "member": 4, "run": 5},
             None),
    "drawing": ({"base": 0, "section": 1, "figures": 2, "sheet": 3}, None),
    "report": ({"style": 0, "formula": 0, "driver": 1, "": 3}, 2),  # any other: a chapter
    "screens": ({"": 0, "/register_windows": 2}, 1),  # any other: screens
    "screens/rules": ({"": 0}, 1),
}

PRODUCT_FOLDERS = {prefix.split("/")[0] for prefix, _ in UNITS}
SKIP = {".git", "tests", "bench", "fuzz", "resources", "examples", "cmake", "scripts", ".ci"}
CPP_EXTENSIONS = (".h", ".hh", ".hpp", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".tcc", ".c",
                  ".cc", ".cpp", ".cxx", ".c++", ".ixx", ".cppm")
INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^">]+)[">]')
# Qt's headers: <QWidget>, <QtCore/qstring.h>, <qglobal.h>, also under the
# versioned include folder (<qt6/QtCore/qstring.h>).
QT_HEADER = re.compile(r"^(qt\d*/)?(Qt[A-Za-z]*/|Q[A-Za-z]|q[a-z0-9_]*\.h$)")


def unit_of(path):
    best = None
    for prefix, layer in UNITS:
        if path == prefix or path.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best[0]):
                best = (prefix, layer)
    return best


def sub_unit(unit, path):
    """(name, layer) of the subfolder of unit that holds path, or None when
    the unit's subfolders are not layers. The layer is None for a subfolder
    the unit's table does not name where every one must be named."""
    if unit not in SUBFOLDERS:
        return None
    layers, other = SUBFOLDERS[unit]
    parts = path[len(unit) + 1:].split("/")
    if len(parts) > 1:
        return f"{unit}/{parts[0]}", layers.get(parts[0], other)
    stem = "/" + posixpath.splitext(parts[0])[0]
    if stem in layers:
        return unit + stem, layers[stem]
    return unit, layers.get("", other)


def top_folder(path):
    return path.split("/")[0]


def is_build_tree(root, name):
    """Whether the top-level folder name is a CMake build tree (it holds
    generated sources); a product folder never is."""
    return (name not in PRODUCT_FOLDERS
            and os.path.isfile(os.path.join(root, name, "CMakeCache.txt")))


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        if rel_folder == ".":
            dirs[:] = [d for d in dirs if d not in SKIP and not is_build_tree(root, d)]
        for name in files:
            if name.lower().endswith(CPP_EXTENSIONS):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolve(root, path, name):
    """The file a quoted include names, relative to the root, and whether it
    exists. An explicit "./" or "../" is always taken from the including file;
    a plain name from beside it when the file is there, else from the root."""
    beside = posixpath.normpath(posixpath.join(posixpath.dirname(path), name))
    if name.startswith(("./", "../")):
        return beside, os.path.isfile(os.path.join(root, beside))
    if not beside.startswith("../") and os.path.isfile(os.path.join(root, beside)):
        return beside, True
    target = posixpath.normpath(name)
    return target, os.path.isfile(os.path.join(root, target))


def own_header(root, name):
    """The product file an angle include names (<calc/x.h>), or None for a
    system or library header."""
    target = posixpath.normpath(name)
    if escapes(target) or unit_of(target) is None:
        return None
    return target if os.path.isfile(os.path.join(root, target)) else None


def escapes(path):
    return path == ".." or path.startswith("../") or posixpath.isabs(path)


def find_cycles(edges):
    """Cycles of the folder graph, each as a list of folders."""
    graph = defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
    cycles, state, stack = [], {}, []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph[node]):
            if state.get(nxt) == 1:
                cycles.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = 2

    for node in sorted(graph):
        if node not in state:
            visit(node)
    return cycles


def check(root):
    """The include counts (between units, subfolders, top-level folders) and
    the faults of the tree at root."""
    counts = defaultdict(int)
    sub_counts = defaultdict(int)
    top_counts = defaultdict(int)
    faults = []
    for path in sorted(sources(root)):
        src = unit_of(path)
        if src is None:
            faults.append(f"{path}: product file outside the known folders "
                          f"({top_folder(path)}/ has no layer)")
            continue
        own = sub_unit(src[0], path)
        if own and own[1] is None:
            faults.append(f"{path}: {own[0]}/ has no layer among the subfolders of {src[0]}/")
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            where = f"{path}:{number}"
            name = m.group(2)
            if m.group(1) == "<":
                if src[1] <= CORE_LAYER_MAX and QT_HEADER.match(name):
                    faults.append(f"{where}: Qt header <{name}> in Qt-free {src[0]}/")
                    continue
                target_path, found = own_header(root, name), True
                if target_path is None:
                    continue
            else:
                target_path, found = resolve(root, path, name)
            if escapes(target_path):
                faults.append(f'{where}: include "{name}" leads out of the source root')
                continue
            if not found and src[1] <= CORE_LAYER_MAX and QT_HEADER.match(name):
                faults.append(f'{where}: Qt header "{name}" in Qt-free {src[0]}/')
                continue
            target = unit_of(target_path)
            if target is None:
                continue
            if top_folder(path) != top_folder(target_path):
                top_counts[(top_folder(path), top_folder(target_path))] += 1
            if target[0] != src[0]:
                counts[(src[0], target[0])] += 1
                if target[1] > src[1]:
                    faults.append(f"{where}: upward include {name} ({src[0]}/ is below "
                                  f"{target[0]}/)")
            a = sub_unit(src[0], path)
            if a and target[0] == src[0]:
                b = sub_unit(src[0], target_path)
                if a[0] != b[0]:
                    sub_counts[(a[0], b[0])] += 1
                    if a[1] is not None and b[1] is not None and b[1] > a[1]:
                        faults.append(f"{where}: upward include {name} ({a[0]}/ is below "
                                      f"{b[0]}/)")
    for edges in (counts, sub_counts, top_counts):
        for cycle in find_cycles(edges.keys()):
            faults.append("include cycle: " + " -> ".join(cycle))
    return counts, sub_counts, top_counts, faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    counts, sub_counts, top_counts, faults = check(os.path.abspath(root))
    for title, edges in (("Includes between folders (from -> to: count):", counts),
                         ("Includes between subfolders of "
                          + ", ".join(f"{unit}/" for unit in SUBFOLDERS) + ":", sub_counts),
                         ("Includes between top-level folders:", top_counts)):
        print(title)
        for (a, b), n in sorted(edges.items()):
            print(f"  {a} -> {b}: {n}")
    if faults:
        print("\nLayer faults:")
        for fault in faults:
            print("  " + fault)
        return 1
    print("\nNo upward include, no cycle.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
