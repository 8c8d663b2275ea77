#!/usr/bin/env python3
"""Refuses #include lines that point up a layer, across a folder order, or
round a circle of folders.

The layers, from the bottom (a file may include its own layer and any layer
below it, never above):

  platform    src/platform/          the standard and chosen libraries only
  frame       src/app/frame/
  services    src/{nrbf,Config,data,media,diagnostics,engines,host}/
  play        src/{game,board}/
  screens     src/{widgets,screens}/
  top         src/app/ (outside frame/)
  automation  src/automation/        the headless application, the scenario runner
  program     src/main.cpp

Each include is resolved as the compiler finds it: a quoted include from
the including file's folder first, then from src/; an angle include from
src/. So "../screens/GameUI.h" and <screens/GameUI.h> count as much as
"screens/GameUI.h". An include that resolves to no file under src/ (the
standard library, a chosen library, a generated header) is left alone, but
src/platform/ names no application folder at all, whether or not the file
named exists, and src/ includes nothing from plugins/.

Inside the platform and the service layers the folders form their own order
(PLATFORM_BELOW, SERVICES_BELOW: each folder and the folders it may include,
directly or through them); an include between two folders of such a layer
that the table does not allow fails, as does a folder the table does not
name yet. Over all of src/, no two folders may include each other, directly
or round a longer circle (game/ and board/ alone excepted, ALLOWED_CIRCLES):
every such circle is named with one include of each step.

Also: plugins/ includes nothing from src/, and each engine in plugins/ keeps
to its own folder (plugins/common/ is shared by both). Prints
"file:line: message" for every refused include and exits non-zero when
there is one.

Usage: check_includes.py SOURCE_ROOT
"""
import os
import pathlib
import re
import sys

LAYERS = ["platform", "frame", "services", "play", "screens", "top", "automation", "program"]

# The folders of src/ (platform/<folder> and app/frame counted apart) -> layer.
FOLDER_LAYER = {
    "app/frame": "frame",
    "nrbf": "services",
    "Config": "services",
    "data": "services",
    "media": "services",
    "diagnostics": "services",
    "engines": "services",
    "host": "services",
    "game": "play",
    "board": "play",
    "widgets": "screens",
    "screens": "screens",
    "app": "top",
    "automation": "automation",
    "main.cpp": "program",
}

# The platform folders, each with the folders directly below it. A folder may
# include any folder reachable downward from it. From the bottom:
#   log, time, audio, graphics (textures, sprites, font descriptors),
#   events (pointer and key events, the handler interfaces)
#   system, threads            -> log
#   prefs                      -> log, system
#   core (objects, scene, tweens, routines) -> time
#   ui (graphics, texts, groups, fades, draw order, controls)
#                              -> core, graphics, events
#   assets (store, templates, component kinds) -> ui, audio, log
#   input (queues, routers)    -> ui, events
#   headless                   -> input, log
#   render (draw lists, letterbox; no SDL) -> ui
#   sdl                        -> assets, headless, render, system, threads
PLATFORM_BELOW = {
    "log": [],
    "time": [],
    "audio": [],
    "graphics": [],
    "events": [],
    "system": ["log"],
    "threads": ["log"],
    "prefs": ["log", "system"],
    "core": ["time"],
    "ui": ["core", "graphics", "events"],
    "assets": ["ui", "audio", "log"],
    "input": ["ui", "events"],
    "headless": ["input", "log"],
    "render": ["ui"],
    "sdl": ["assets", "headless", "render", "system", "threads"],
}

# The service folders in the same form. From the bottom:
#   nrbf (the table-stream reader), diagnostics (log writer, overlay),
#   engines (the engine wrappers)
#   Config (the tables)        -> nrbf
#   data (player data, layouts, preference keys) -> Config
#   media (resources, pools, sound, hints, localization) -> data
#   host (the host bridge, ads, analytics: player data, hints) -> media
# Config and data take the packaged bytes and the interface language from
# sources the media and data singletons set when they start.
SERVICES_BELOW = {
    "nrbf": [],
    "diagnostics": [],
    "engines": [],
    "Config": ["nrbf"],
    "data": ["Config"],
    "media": ["data"],
    "host": ["media"],
}

# Layers whose folders keep an order of their own: layer -> (table, prefix of
# the folder names in it, the table's name for messages).
ORDERED_LAYERS = {
    "platform": (PLATFORM_BELOW, "platform/", "PLATFORM_BELOW"),
    "services": (SERVICES_BELOW, "", "SERVICES_BELOW"),
}

# Folders that still include each other, one library between them: game/
# and board/ call each other (the game flow drives the board, the board
# reports taps and finished moves to the game flow). Any other circle fails.
ALLOWED_CIRCLES = [{"game", "board"}]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".c"}


def reach_of(table, name):
    """Folder -> every folder it may include (itself too); fails on a cycle."""
    reach = {}

    def visit(folder, trail):
        if folder in trail:
            raise SystemExit(f"check_includes: the table {name} has a cycle: "
                             + " -> ".join(trail + [folder]))
        if folder not in reach:
            below = {folder}
            for lower in table[folder]:
                below |= visit(lower, trail + [folder])
            reach[folder] = below
        return reach[folder]

    for folder in table:
        visit(folder, [])
    return reach


def folder_of(src_relative: str):
    """The folder of a path relative to src/: "platform/<folder>" inside the
    platform, "app/frame", the first folder otherwise, the file's own name for
    a file directly in src/ (None for a file of the platform's own top)."""
    parts = src_relative.split("/")
    if parts[0] == "platform":
        return "platform/" + parts[1] if len(parts) > 2 else None
    if parts[:2] == ["app", "frame"] and len(parts) > 2:
        return "app/frame"
    return parts[0]


def layer_of(folder):
    if folder is None:
        return None
    if folder.startswith("platform/"):
        return "platform"
    return FOLDER_LAYER.get(folder)


def resolve(root: pathlib.Path, path: pathlib.Path, kind: str, target: str):
    """The file an include names, as the compiler looks it up, or None."""
    candidates = []
    if kind == '"':
        candidates.append(path.parent / target)
    candidates.append(root / "src" / target)
    for candidate in candidates:
        if candidate.is_file():
            return pathlib.Path(os.path.normpath(candidate))
    return None


def includes_of(path: pathlib.Path):
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), match.group(2)


def check_order(layer, own, theirs, shown, where, reaches, problems):
    """An include between two folders of a layer with a folder order."""
    table, prefix, name = ORDERED_LAYERS[layer]
    reach = reaches[layer]
    mine, other = own[len(prefix):], theirs[len(prefix):]
    if mine not in reach:
        problems.append(f"{where}: the folder \"{own}\" is not in the folder table of "
                        f"tools/checks/check_includes.py ({name})")
    elif other not in reach:
        problems.append(f"{where}: includes {shown} of the folder \"{theirs}\", which the "
                        f"folder table ({name}) does not name")
    elif other not in reach[mine]:
        problems.append(f"{where}: includes {shown}: {theirs} is not below {own} in the "
                        "folder order")


def check_src(root: pathlib.Path, problems: list):
    src = root / "src"
    plugins = (root / "plugins").resolve()
    reaches = {layer: reach_of(table, name) for layer, (table, _, name) in ORDERED_LAYERS.items()}
    app_tops = {folder.split("/", 1)[0] for folder in FOLDER_LAYER if folder != "main.cpp"}
    # (folder, folder) -> the first include seen between them, for the cycle report.
    edges = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        rel = path.relative_to(src).as_posix()
        own = folder_of(rel)
        own_layer = layer_of(own)
        for number, kind, target in includes_of(path):
            where = f"src/{rel}:{number}"
            if own is not None and own_layer is None:
                problems.append(f"{where}: the folder \"{own}\" is in no layer of "
                                "tools/checks/check_includes.py (FOLDER_LAYER)")
                break
            shown = f'"{target}"' if kind == '"' else f"<{target}>"
            found = resolve(root, path, kind, target)
            if found is not None and found.resolve().is_relative_to(plugins):
                problems.append(f"{where}: includes {shown} from plugins/; the application "
                                "reaches the engines only through their C entry points")
                continue
            if found is None or not found.is_relative_to(src):
                if own_layer == "platform" and target.split("/", 1)[0] in app_tops:
                    problems.append(f"{where}: includes {shown} of the application; "
                                    "src/platform/ is the lowest layer and knows no "
                                    "application folder")
                continue
            theirs = folder_of(found.relative_to(src).as_posix())
            their_layer = layer_of(theirs)
            if own is None or theirs is None or theirs == own or their_layer is None:
                continue
            edges.setdefault((own, theirs), where + f": includes {shown}")
            if own_layer == "platform" and their_layer != "platform":
                problems.append(f"{where}: includes {shown} of the application; src/platform/ "
                                "is the lowest layer and knows no application folder")
            elif LAYERS.index(their_layer) > LAYERS.index(own_layer):
                problems.append(f"{where}: includes {shown} of the {their_layer} layer, "
                                f"above this file's {own_layer} layer")
            elif their_layer == own_layer and own_layer in ORDERED_LAYERS:
                check_order(own_layer, own, theirs, shown, where, reaches, problems)
    check_cycles(edges, problems)


def check_cycles(edges: dict, problems: list):
    """Every circle of folders that include each other, with one include of
    each step (the strongly connected parts of the folder graph)."""
    graph = {}
    for own, theirs in edges:
        graph.setdefault(own, set()).add(theirs)
        graph.setdefault(theirs, set())
    index, low, stack, on_stack, parts = {}, {}, [], set(), []

    def connect(folder):
        index[folder] = low[folder] = len(index)
        stack.append(folder)
        on_stack.add(folder)
        for other in sorted(graph[folder]):
            if other not in index:
                connect(other)
                low[folder] = min(low[folder], low[other])
            elif other in on_stack:
                low[folder] = min(low[folder], index[other])
        if low[folder] == index[folder]:
            part = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                part.append(member)
                if member == folder:
                    break
            if len(part) > 1 and set(part) not in ALLOWED_CIRCLES:
                parts.append(sorted(part))

    for folder in sorted(graph):
        if folder not in index:
            connect(folder)
    for part in parts:
        steps = [edges[(a, b)] for a in part for b in part if (a, b) in edges]
        problems.append("the folders " + ", ".join(part) + " include each other round a "
                        "circle; a lower one takes what it needs from above as a source set "
                        "at start-up:\n  " + "\n  ".join(steps))


def check_plugins(root: pathlib.Path, problems: list):
    plugins = root / "plugins"
    src_tops = {p.name for p in (root / "src").iterdir() if p.is_dir()}
    for path in sorted(plugins.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        rel = path.relative_to(root).as_posix()
        engine = path.relative_to(plugins).parts[0]
        for number, _, target in includes_of(path):
            first = target.split("/", 1)[0]
            if first in src_tops:
                problems.append(f"{rel}:{number}: includes \"{target}\" from src/; "
                                "the engines depend on nothing of the application")
                continue
            # common/ holds what both engines share; it is no engine of its own.
            for other in plugins.iterdir():
                if (other.is_dir() and other.name not in (engine, "common")
                        and first == other.name):
                    problems.append(f"{rel}:{number}: includes \"{target}\" of the engine "
                                    f"{other.name}; each engine keeps to its own folder")


def main(argv):
    if len(argv) != 2:
        print("usage: check_includes.py SOURCE_ROOT", file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1]).resolve()
    problems = []
    check_src(root, problems)
    check_plugins(root, problems)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_includes: {len(problems)} include(s) against the layer table", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
