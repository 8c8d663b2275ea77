#!/usr/bin/env python3
"""Refuses #include lines that point up a layer or sideways across layers.

The layers, from the bottom (a file may include its own layer and any layer
below it, never above, and never a sibling layer the table keeps apart):

  platform   src/platform/          the standard and chosen libraries only
  frame      src/app/frame/
  services   src/{media,diagnostics,Config,nrbf,data,engines,host}/
  play       src/{game,board}/
  screens    src/{screens,widgets}/
  top        src/app/ (outside frame/), src/main.cpp, src/automation/

Inside the platform layer the folders form their own order (PLATFORM_BELOW:
each folder and the folders it may include, directly or through them); an
include between platform folders that the table does not allow fails, as
does a platform folder the table does not name yet. src/platform/ includes
no application folder at all, whether or not the file named exists.

Also: plugins/ includes nothing from src/, and each engine in plugins/ keeps
to its own folder (plugins/common/ is shared by both). Prints "file:line: message" for every refused include and
exits non-zero when there is one.

Usage: check_includes.py SOURCE_ROOT
"""
import pathlib
import re
import sys

LAYERS = ["platform", "frame", "services", "play", "screens", "top"]

# First path component under src/ (or app/frame) -> layer.
FOLDER_LAYER = {
    "platform": "platform",
    "app/frame": "frame",
    "media": "services",
    "diagnostics": "services",
    "Config": "services",
    "nrbf": "services",
    "data": "services",
    "engines": "services",
    "host": "services",
    "game": "play",
    "board": "play",
    "screens": "screens",
    "widgets": "screens",
    "app": "top",
    "automation": "top",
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
#   sdl                        -> assets, headless, render, system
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
    "sdl": ["assets", "headless", "render", "system"],
}


def platform_reach():
    """Folder -> every folder it may include (itself too); fails on a cycle."""
    reach = {}

    def visit(folder, trail):
        if folder in trail:
            raise SystemExit("check_includes: the platform table has a cycle: "
                             + " -> ".join(trail + [folder]))
        if folder not in reach:
            below = {folder}
            for lower in PLATFORM_BELOW[folder]:
                below |= visit(lower, trail + [folder])
            reach[folder] = below
        return reach[folder]

    for folder in PLATFORM_BELOW:
        visit(folder, [])
    return reach


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".c"}


def layer_of(src_relative: str):
    """The layer of a path relative to src/, or None when it names no layer."""
    if src_relative.startswith("app/frame/"):
        return "frame"
    if "/" not in src_relative:
        return "top" if src_relative.endswith((".cpp", ".h")) else None
    return FOLDER_LAYER.get(src_relative.split("/", 1)[0])


def check_platform_include(rel, number, target, reach, problems):
    """Checks one include of a file under src/platform/ (rel relative to src/)."""
    first = target.split("/", 1)[0]
    if (first in FOLDER_LAYER and first != "platform") or target.startswith("app/"):
        problems.append(f"src/{rel}:{number}: includes \"{target}\" of the application; "
                        "src/platform/ is the lowest layer and knows no application folder")
        return True
    if first != "platform" or target.count("/") < 2:
        return False
    own = rel.split("/")[1] if rel.count("/") >= 2 else None
    theirs = target.split("/")[1]
    if own is None:
        return False
    if own not in reach:
        problems.append(f"src/{rel}:{number}: the platform folder \"{own}\" is not in the "
                        "folder table of tools/checks/check_includes.py (PLATFORM_BELOW)")
        return True
    if theirs not in reach:
        problems.append(f"src/{rel}:{number}: includes \"{target}\" of the platform folder "
                        f"\"{theirs}\", which the folder table does not name")
        return True
    if theirs not in reach[own]:
        problems.append(f"src/{rel}:{number}: includes \"{target}\": platform/{theirs} is not "
                        f"below platform/{own} in the platform folder order")
        return True
    return False


def check_src(root: pathlib.Path, problems: list):
    src = root / "src"
    reach = platform_reach()
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        rel = path.relative_to(src).as_posix()
        own = layer_of(rel)
        if own is None:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if own == "platform" and check_platform_include(rel, number, target, reach, problems):
                continue
            if not (src / target).exists():
                # A file beside the includer, or a generated header.
                continue
            theirs = layer_of(target)
            if theirs is None:
                continue
            if LAYERS.index(theirs) > LAYERS.index(own):
                problems.append(f"src/{rel}:{number}: includes \"{target}\" of the {theirs} layer, "
                                f"above this file's {own} layer")


def check_plugins(root: pathlib.Path, problems: list):
    plugins = root / "plugins"
    src_tops = {p.name for p in (root / "src").iterdir() if p.is_dir()}
    for path in sorted(plugins.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        rel = path.relative_to(root).as_posix()
        engine = path.relative_to(plugins).parts[0]
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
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
