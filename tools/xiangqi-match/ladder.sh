#!/usr/bin/env bash
# Level ladder: level n+1 against level n, 20 games per pair from varied
# openings with colours alternating. Usage:
#   tools/xiangqi-match/ladder.sh [engine] [first-level] [last-level] [games] [jobs]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
engine=${1:-$here/build/bin/qipan-xiangqi}
first=${2:-1}
last=${3:-7}
games=${4:-20}
jobs=${5:-6}
match=${MATCH:-$here/build/bin/xiangqi-match}
for ((n = first; n <= last; n++)); do
  "$match" --a-cmd "$engine" --a-option "Level=$((n + 1))" --a-name "L$((n + 1))" \
           --b-cmd "$engine" --b-option "Level=$n" --b-name "L$n" \
           --games "$games" --jobs "$jobs" --log "${LADDER_LOG:-/dev/null}" | tail -n 3
done
