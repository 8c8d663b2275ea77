#!/usr/bin/env python3
"""Refuses #include lines that point up a layer or sideways across layers.

The layers, from the bottom (a file may include its own layer and any layer
below it, never above, and never a sibling layer the table keeps apart):

  platform   src/platform/          the standard and chosen libraries only
  frame      src/app/frame/
  services   src/{media,diagnostics,Config,data,engines,host}/
  play       src/{game,board}/
  screens    src/{screens,widgets}/
  top        src/app/ (outside frame/), src/main.cpp, src/automation/

Also: plugins/ includes nothing from src/, and each engine in plugins/ keeps
to its own folder. Prints "file:line: message" for every refused include and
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

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".c"}


def layer_of(src_relative: str):
    """The layer of a path relative to src/, or None when it names no layer."""
    if src_relative.startswith("app/frame/"):
        return "frame"
    if "/" not in src_relative:
        return "top" if src_relative.endswith((".cpp", ".h")) else None
    return FOLDER_LAYER.get(src_relative.split("/", 1)[0])


def check_src(root: pathlib.Path, problems: list):
    src = root / "src"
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
            for other in plugins.iterdir():
                if other.is_dir() and other.name != engine and first == other.name:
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
