#!/usr/bin/env python3
"""Runs scripts/setup against stand-ins for the package tools: every package
reads as missing, apt-get finds the package manager locked for a given number
of installs (or fails otherwise), and sleep only records its calls, so the
wait runs on a counted clock. Expects the set-up to wait with one line while
the lock is held, to give up once it stayed locked too long, and to fail at
once on any other fault."""
import pathlib
import subprocess
import sys
import tempfile

SETUP = pathlib.Path(sys.argv[1])

STANDINS = {
    "dpkg-query": "#!/bin/sh\nexit 1\n",
    "sudo": '#!/bin/sh\nexec "$@"\n',
    "sleep": '#!/bin/sh\necho "$1" >> "$STANDIN_DIR/slept"\n',
    "apt-get": """#!/bin/sh
[ "$1" = update ] && exit 0
count=$(cat "$STANDIN_DIR/installs" 2>/dev/null || echo 0)
echo $((count + 1)) > "$STANDIN_DIR/installs"
if [ "$STANDIN_FAULT" = other ]; then
  echo "E: Unable to locate package libnothing-dev" >&2; exit 100
fi
if [ "$STANDIN_LOCKED" = always ] || [ "$count" -lt "$STANDIN_LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
exit 0
""",
}

CASES = [
    # (locked installs, fault, exit code, sleeps, words expected in the output)
    ("2", "", 0, 2, ["waiting up to 600 s"]),
    ("0", "", 0, 0, []),
    ("always", "", 1, 120, ["stayed locked by another installation for 600 s"]),
    ("0", "other", 1, 0, ["Unable to locate package", "package installation failed"]),
]


def run(locked, fault):
    with tempfile.TemporaryDirectory() as tmp:
        folder = pathlib.Path(tmp)
        for name, text in STANDINS.items():
            (folder / name).write_text(text)
            (folder / name).chmod(0o755)
        env = {"PATH": f"{folder}:/usr/bin:/bin", "STANDIN_DIR": str(folder),
               "STANDIN_LOCKED": locked, "STANDIN_FAULT": fault, "TMPDIR": str(folder)}
        done = subprocess.run(["bash", str(SETUP)], capture_output=True, text=True, env=env)
        slept = folder / "slept"
        sleeps = len(slept.read_text().split()) if slept.exists() else 0
        return done.returncode, sleeps, done.stdout + done.stderr


def main():
    failures = []
    for locked, fault, code, sleeps, words in CASES:
        got_code, got_sleeps, output = run(locked, fault)
        waits = output.count("holds the package manager's lock")
        if (got_code != code or got_sleeps != sleeps or waits != (1 if sleeps else 0)
                or any(word not in output for word in words)):
            failures.append(f"locked {locked} {fault}: exit {got_code}, {got_sleeps} sleeps, "
                            f"output {output!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
