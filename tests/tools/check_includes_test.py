#!/usr/bin/env python3
"""Plants includes in a small copy of the source layout and expects the
include check to refuse each bad one with its file and line, and to pass the
tree without them."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(sys.argv[1])

CASES = [
    # (file, include, expected part of the message)
    ("src/platform/ui/Bad.h", "platform/assets/Store.h", "src/platform/ui/Bad.h:2: "),
    ("src/platform/core/Bad.h", "platform/ui/Image.h", "platform/ui is not below platform/core"),
    ("src/platform/core/Bad.h", "media/Missing.h", "knows no application folder"),
    ("src/platform/newfolder/Bad.h", "platform/core/Object.h", "is not in the folder table"),
    ("src/media/Bad.h", "screens/Screen.h", "above this file's services layer"),
    ("src/app/frame/Bad.h", "app/Main.h", "above this file's frame layer"),
    ("plugins/xiangqi/Bad.h", "media/Resource.h", "from src/"),
]


def make_tree(root: pathlib.Path):
    for rel in ["src/platform/core/Object.h", "src/platform/ui/Image.h",
                "src/platform/assets/Store.h", "src/media/Resource.h", "src/screens/Screen.h",
                "src/app/Main.h", "src/app/frame/Frame.h", "plugins/xiangqi/Position.h",
                "plugins/gomoku/Board.h"]:
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("#pragma once\n")
    # Allowed includes: downward in the platform order and between layers.
    (root / "src/platform/assets/Store.h").write_text(
        '#pragma once\n#include "platform/ui/Image.h"\n#include "platform/core/Object.h"\n')
    (root / "src/media/Resource.h").write_text(
        '#pragma once\n#include "app/frame/Frame.h"\n#include "platform/assets/Store.h"\n')


def run(root):
    done = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
    return done.returncode, done.stdout


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        make_tree(root)
        code, out = run(root)
        if code != 0:
            failures.append(f"clean tree refused: {out}")
        for rel, target, expected in CASES:
            path = root / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f'#pragma once\n#include "{target}"\n')
            code, out = run(root)
            if code == 0 or expected not in out or f"{rel}:2:" not in out:
                failures.append(f"{rel} including {target}: exit {code}, output {out!r}")
            path.unlink()
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
