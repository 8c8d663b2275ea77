#!/usr/bin/env python3
"""Runs clang-tidy (the checks of .clang-tidy) on every translation unit of
src/ in the build's compile database and fails, naming each
finding, when it reports one.

A unit that came out clean is remembered in the build folder with a digest
of what its result depends on: .clang-tidy, its compile command, and the
text of the unit and of every header of the source tree the compiler read
for it (the build's own dependency records, `ninja -t deps`). While that
digest stays the same the unit is not read again, so a run after a small
change reads only the units the change reaches. Units with findings are
never remembered: they are read and reported on every run.

Usage: check_tidy.py SOURCE_ROOT BUILD_DIR CLANG_TIDY [JOBS]
"""
import concurrent.futures
import hashlib
import json
import pathlib
import re
import subprocess
import sys

FOLDERS = ("src/",)
FINDING = re.compile(r"^(?P<where>[^\s:][^:]*:\d+:\d+): (?P<kind>warning|error): (?P<text>.*)$")


def unit_dependencies(build: pathlib.Path):
    """Object file (relative to the build folder) -> the files it was built from."""
    done = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True,
                          text=True, check=True)
    deps, current = {}, None
    for line in done.stdout.splitlines():
        if line and not line[0].isspace():
            current = line.split(":", 1)[0]
            deps[current] = []
        elif line.strip() and current is not None:
            deps[current].append(line.strip())
    return deps


class Digests:
    """File digests, each file read once."""

    def __init__(self):
        self.known = {}

    def of(self, path: pathlib.Path):
        key = str(path)
        if key not in self.known:
            try:
                self.known[key] = hashlib.sha256(path.read_bytes()).hexdigest()
            except OSError:
                self.known[key] = "missing"
        return self.known[key]


def unit_digest(root, build, entry, deps, digests, config):
    digest = hashlib.sha256(config.encode())
    digest.update(entry.get("command", " ".join(entry.get("arguments", []))).encode())
    source = pathlib.Path(entry["file"])
    digest.update(digests.of(source).encode())
    for dep in deps:
        path = pathlib.Path(dep)
        if not path.is_absolute():
            path = (build / path)
        path = path.resolve()
        if path.is_relative_to(root):
            digest.update(str(path).encode() + digests.of(path).encode())
    return digest.hexdigest()


def run_tidy(tidy, build, source):
    done = subprocess.run([tidy, "-p", str(build), "--quiet", str(source)], capture_output=True,
                          text=True)
    findings = []
    for line in (done.stdout + done.stderr).splitlines():
        match = FINDING.match(line)
        if match:
            findings.append(f"{match['where']}: {match['kind']}: {match['text']}")
    if done.returncode != 0 and not findings:
        findings.append(f"{source}: clang-tidy failed: {done.stderr.strip()[-400:]}")
    return findings


def main(argv):
    if len(argv) not in (4, 5):
        print("usage: check_tidy.py SOURCE_ROOT BUILD_DIR CLANG_TIDY [JOBS]", file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1]).resolve()
    build = pathlib.Path(argv[2]).resolve()
    tidy = argv[3]
    jobs = int(argv[4]) if len(argv) == 5 else 8
    config = (root / ".clang-tidy").read_text()
    entries = json.loads((build / "compile_commands.json").read_text())
    deps = unit_dependencies(build)
    cache_path = build / "tidy-clean.json"
    try:
        clean = json.loads(cache_path.read_text())
    except (OSError, ValueError):
        clean = {}
    digests = Digests()
    todo = {}
    for entry in entries:
        source = pathlib.Path(entry["file"]).resolve()
        if not source.is_relative_to(root):
            continue
        rel = source.relative_to(root).as_posix()
        if not rel.startswith(FOLDERS):
            continue
        output = entry.get("output")
        if output is None:
            match = re.search(r"-o\s+(\S+)", entry.get("command", ""))
            output = match.group(1) if match else ""
        digest = unit_digest(root, build, entry, deps.get(output, []), digests, config)
        if clean.get(rel) != digest:
            todo[rel] = (source, digest)
    findings = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = {rel: pool.submit(run_tidy, tidy, build, source)
                   for rel, (source, _) in todo.items()}
        for rel, result in sorted(results.items()):
            found = result.result()
            if found:
                clean.pop(rel, None)
                findings.extend(found)
            else:
                clean[rel] = todo[rel][1]
    cache_path.write_text(json.dumps(clean, indent=0, sort_keys=True))
    for finding in sorted(set(findings)):
        print(finding)
    print(f"check_tidy: {len(todo)} of the units read again, {len(set(findings))} finding(s)",
          file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
