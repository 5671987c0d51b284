#!/usr/bin/env python3
"""Checks that the program's layers depend on each other in one direction.

Usage: check_layering.py <source root>

Reads every #include line of the sources and the library links of the
CMakeLists files, and prints one line per rule broken:
  - an include or a link that points up the layer order (resources, platform,
    engine, designer, data, shell), or up the order of the folders inside a
    layer;
  - a Qt include outside platform/ (the platform's own tests may include Qt in
    their .cpp files, never in a header another test shares);
  - a platform file that names a type of a higher layer.
Exits with 1 when anything is broken.
"""
import pathlib
import re
import sys

LAYERS = {"resources": 0, "platform": 1, "engine": 2, "designer": 3, "data": 4, "shell": 5}
# Above the engine, the designer, the data manager and the shell call each
# other only through these headers.
CROSS_CALLS = {
    "data/ask_query_params.h",
    "data/db_manager.h",
    "shell/clipboard_info_window.h",
    "shell/question_window.h",
    "shell/report_setup_window.h",
    "shell/splitter.h",
}

# Inside a layer: the folders each folder may include, besides itself.
FOLDERS = {
    "platform": {
        "rtl": set(),
        "classes": {"rtl"},
        "registry": {"rtl"},
        "graphics": {"rtl", "classes"},
        "printing": {"rtl", "classes", "graphics"},
        "controls": {"rtl", "classes", "registry", "graphics", "printing"},
        "richtext": {"rtl", "classes", "registry", "graphics", "printing", "controls"},
        "db": {"rtl", "classes", "registry", "graphics", "printing", "controls"},
    },
    "engine": {
        "expressions": set(),
        "output": set(),
        "model": {"expressions", "output"},
        "printables": {"expressions", "output", "model"},
        "run": {"expressions", "output", "model", "printables"},
        "": {"expressions", "output", "model", "printables", "run"},
    },
    "designer": {
        "texts": set(),
        "widgets": {"texts"},
        "files": {"texts", "widgets"},
        "base": {"texts", "widgets", "files"},
        "surface": {"texts", "widgets", "files", "base"},
        "panels": {"texts", "widgets", "files", "base", "surface"},
        "": {"texts", "widgets", "files", "base", "surface", "panels"},
    },
}

HIGHER_TYPES = re.compile(r"\b(TQR\w+|EQRError|TCustomFol\w+|TFol\w+|Tfrm\w+|frm[A-Z]\w*|FolMainForm)\b")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r"^Qt|^Q[A-Z]")
LINK = re.compile(r"folian_library\((\w+)\s+[\w./]+([^)]*)\)|target_link_libraries\((\w+)([^)]*)\)", re.S)
SOURCE_SUFFIXES = {".h", ".cpp"}
SKIPPED = {"build", ".git"}


def layer_of_path(parts):
    """(layer, folder inside the layer) of a path's parts, or None."""
    if not parts or parts[0] not in LAYERS:
        return None
    folder = parts[1] if len(parts) > 2 else ""
    return parts[0], folder


def include_problem(owner, included):
    """Why a file of `owner` (layer, folder) may not include `included`."""
    if included in CROSS_CALLS:
        return None
    target = layer_of_path(included.split("/"))
    if target is None:
        return None
    (layer, folder), (target_layer, target_folder) = owner, target
    if LAYERS[target_layer] > LAYERS[layer]:
        return f"{layer} includes the higher layer {target_layer}"
    if target_layer == layer and target_folder != folder and layer in FOLDERS:
        allowed = FOLDERS[layer].get(folder)
        if allowed is not None and target_folder not in allowed:
            return f"{layer}/{folder or '.'} includes {layer}/{target_folder or '.'}, which is not below it"
    return None


def tested_layer(parts):
    """The layer a test or benchmark file may reach, and its folder for the folder rule."""
    if parts[0] == "tests" and len(parts) > 2 and parts[1] in LAYERS:
        return parts[1], ""
    return None


def check_source(root, path, problems):
    rel = path.relative_to(root)
    parts = rel.parts
    text = path.read_text(encoding="utf-8", errors="replace")
    owner = layer_of_path(parts) or tested_layer(parts)
    in_platform = parts[0] == "platform"
    qt_allowed = in_platform or (parts[:2] == ("tests", "platform") and path.suffix == ".cpp")
    for match in INCLUDE.finditer(text):
        kind, included = match.group(1), match.group(2)
        line = text.count("\n", 0, match.start()) + 1
        where = f"{rel}:{line}"
        if kind == "<" and QT_HEADER.match(included) and not qt_allowed:
            problems.append(f"{where}: Qt include <{included}> outside platform/")
        if kind == '"' and owner is not None:
            why = include_problem(owner, included)
            if why:
                problems.append(f"{where}: {why} (\"{included}\")")
    if in_platform:
        for number, line_text in enumerate(text.splitlines(), 1):
            found = HIGHER_TYPES.search(line_text)
            if found:
                problems.append(f"{rel}:{number}: platform names the higher-layer type {found.group(1)}")


def target_layer(name):
    for prefix, layer in (("folian_platform", "platform"), ("folian_resources", "resources"),
                          ("folian_engine", "engine"), ("folian_designer", "designer"),
                          ("folian_data", "data"), ("folian_shell", "shell")):
        if name.startswith(prefix):
            return layer
    return None


def check_cmake(root, path, problems):
    text = path.read_text(encoding="utf-8")
    rel = path.relative_to(root)
    for match in LINK.finditer(text):
        target = match.group(1) or match.group(3)
        deps = (match.group(2) or match.group(4) or "").split()
        layer = target_layer(target)
        if layer is None:
            continue
        for dep in deps:
            dep_layer = target_layer(dep)
            if dep_layer is None or LAYERS[dep_layer] <= LAYERS[layer]:
                continue
            if LAYERS[layer] >= LAYERS["designer"]:
                continue  # designer, data and shell may link each other for their cross calls
            line = text.count("\n", 0, match.start()) + 1
            problems.append(f"{rel}:{line}: {target} links the higher layer's {dep}")


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else ".").resolve()
    problems = []
    for path in sorted(root.rglob("*")):
        rel = path.relative_to(root)
        if not path.is_file() or SKIPPED & set(rel.parts[:1]):
            continue
        if rel.parts[:2] == ("tests", "layering"):
            continue
        if path.suffix in SOURCE_SUFFIXES:
            check_source(root, path, problems)
        elif path.name == "CMakeLists.txt":
            check_cmake(root, path, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
