#!/bin/sh
# Builds the table reader's fuzzer with clang, libFuzzer, ASan and UBSan:
#   tests/Config/fuzz/build.sh [OUT]    (default build-fuzz/table-reader-fuzzer)
# and runs it on the corpus:
#   build-fuzz/table-reader-fuzzer -max_total_time=600 tests/Config/corpus
set -eu
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=${1:-"$root/build-fuzz/table-reader-fuzzer"}
mkdir -p "$(dirname "$out")"
flags="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined"
clang++ $flags -I"$root/src" \
    "$root/tests/Config/fuzz/TableReaderFuzzer.cpp" \
    "$root"/src/Config/Nrbf*.cpp "$root/src/Config/Utf8.cpp" "$root/src/Config/TableReader.cpp" \
    "$root/src/Config/ConfigRowReader.cpp" "$root/src/Config/ConfigParse.cpp" \
    "$root/src/Config/ConfigClassCheck.cpp" "$root/src/Config/ConfigSchema.cpp" \
    "$root/tests/Config/fuzz/FuzzStubs.cpp" \
    -o "$out"
echo "$out"
