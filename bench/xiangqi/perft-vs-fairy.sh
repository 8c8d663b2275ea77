#!/usr/bin/env bash
# Perft 5 from the start position, this engine against fairy-stockfish, one
# run each. Usage: bench/xiangqi/perft-vs-fairy.sh [build-dir]
set -euo pipefail
build=${1:-build}
fairy=$(command -v fairy-stockfish || echo /usr/games/fairy-stockfish)
# No quit: quit stops a running perft, the end of input lets it finish.
ours() { printf 'position startpos\ngo perft 5\n' | "$build/bin/qipan-xiangqi"; }
theirs() { printf 'uci\nsetoption name UCI_Variant value xiangqi\nposition startpos\ngo perft 5\nquit\n' | "$fairy"; }
t0=$(date +%s.%N); n1=$(ours | grep 'Nodes searched'); t1=$(date +%s.%N)
n2=$(theirs | grep 'Nodes searched'); t2=$(date +%s.%N)
a=$(echo "$t1 - $t0" | bc); b=$(echo "$t2 - $t1" | bc)
echo "qipan-xiangqi:   $n1 in ${a}s"
echo "fairy-stockfish: $n2 in ${b}s"
echo "ratio: $(echo "scale=2; $b / $a" | bc)x"
