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
    # (file, include line, expected part of the message)
    ("src/platform/ui/Bad.h", '"platform/assets/Store.h"', "src/platform/ui/Bad.h:2: "),
    ("src/platform/core/Bad.h", '"platform/ui/Image.h"', "platform/ui is not below platform/core"),
    ("src/platform/core/Bad.h", '"../ui/Image.h"', "platform/ui is not below platform/core"),
    ("src/platform/core/Bad.h", '"media/Missing.h"', "knows no application folder"),
    ("src/platform/core/Bad.h", "<media/Resource.h>", "knows no application folder"),
    ("src/platform/newfolder/Bad.h", '"platform/core/Object.h"', "is not in the folder table"),
    # An upward include however it is written: plain, relative, angle.
    ("src/media/Bad.h", '"screens/Screen.h"', "above this file's services layer"),
    ("src/media/Bad.h", '"../screens/Screen.h"', "above this file's services layer"),
    ("src/media/Bad.h", "<screens/Screen.h>", "above this file's services layer"),
    ("src/app/frame/Bad.h", '"app/Main.h"', "above this file's frame layer"),
    ("src/app/frame/Bad.h", '"../Main.h"', "above this file's frame layer"),
    ("src/app/Bad.h", '"automation/Runner.h"', "above this file's top layer"),
    # The service folders keep their order.
    ("src/Config/Bad.h", '"media/Resource.h"', "media is not below Config in the folder order"),
    ("src/Config/Bad.h", '"../data/Player.h"', "data is not below Config in the folder order"),
    ("src/newservice/Bad.h", '"media/Resource.h"', "is in no layer"),
    # Two folders of one layer that include each other.
    ("src/widgets/Bad.h", '"screens/Screen.h"', "the folders screens, widgets include each other"),
    ("src/widgets/Bad.h", "<screens/Screen.h>", "the folders screens, widgets include each other"),
    # A longer circle: media -> data -> Config stand, Config -> media closes it.
    ("src/Config/Bad.h", '"../media/Resource.h"', "the folders Config, data, media include each other"),
    ("src/widgets/Bad.h", '"../screens/Screen.h"', "the folders screens, widgets include each other"),
    ("src/media/Bad.h", '"engines/Engine.h"', "engines is not below media"),
    ("src/media/Bad.cpp", '"../../plugins/xiangqi/Position.h"', "from plugins/"),
    ("plugins/xiangqi/Bad.h", '"media/Resource.h"', "from src/"),
    ("plugins/xiangqi/Bad.h", '"gomoku/Board.h"', "each engine keeps to its own folder"),
]


def make_tree(root: pathlib.Path):
    for rel in ["src/platform/core/Object.h", "src/platform/ui/Image.h",
                "src/platform/assets/Store.h", "src/media/Resource.h", "src/screens/Screen.h",
                "src/widgets/Star.h", "src/game/Logic.h", "src/board/Tile.h",
                "src/data/Player.h", "src/Config/Table.h", "src/engines/Engine.h",
                "src/app/Main.h", "src/app/frame/Frame.h", "src/automation/Runner.h",
                "plugins/xiangqi/Position.h", "plugins/gomoku/Board.h"]:
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("#pragma once\n")
    # Allowed includes: downward in the platform and service orders, between
    # layers, one way between two folders of a layer, beside the file.
    allowed = {
        "src/platform/assets/Store.h": ['"platform/ui/Image.h"', '"../core/Object.h"'],
        "src/media/Resource.h": ['"app/frame/Frame.h"', '"platform/assets/Store.h"',
                                 '"../data/Player.h"', "<Config/Table.h>", "<vector>"],
        "src/data/Player.h": ['"Config/Table.h"'],
        "src/game/Logic.h": ['"board/Tile.h"', '"Logic.h"'],
        "src/screens/Screen.h": ['"widgets/Star.h"', '"../game/Logic.h"'],
        "src/automation/Runner.h": ['"app/Main.h"', '"screens/Screen.h"'],
    }
    for rel, lines in allowed.items():
        (root / rel).write_text("#pragma once\n" + "".join(f"#include {line}\n" for line in lines))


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
        for rel, line, expected in CASES:
            path = root / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f"#pragma once\n#include {line}\n")
            code, out = run(root)
            if code == 0 or expected not in out or f"{rel}:2:" not in out:
                failures.append(f"{rel} including {line}: exit {code}, output {out!r}")
            path.unlink()
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
