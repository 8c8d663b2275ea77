#!/usr/bin/env bash
# Fails, naming each file, when a C or C++ source of the project (tracked or
# new, not ignored) differs from what .clang-format makes of it.
# `make format` applies the style.
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
cd "$root"
format=${CLANG_FORMAT:-clang-format}
list_sources() {
  git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.c' '*.hpp'
}
bad=$(list_sources | xargs -r -P "$(nproc)" -n 16 "$format" --dry-run 2>&1 |
      sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*code should be clang-formatted.*/\1/p' | sort -u)
if [[ -n "$bad" ]]; then
  while read -r f; do echo "$f: not formatted as .clang-format says (run: make format)"; done <<<"$bad"
  exit 1
fi
