#!/usr/bin/env bash
# Installs the build somewhere else and runs the installed program from an
# unrelated folder, headless, through a short game against the computer:
#   prefix  cmake --install into a scratch prefix
#   deb     cpack builds the Debian package, dpkg-deb unpacks it into a
#           scratch root (no root rights needed)
# Fails when the install misses a file, the program does not find its assets
# or engines there, or any warning or error is logged on the way.
set -euo pipefail
mode=$1 build=$2 source=$3
scratch=$(mktemp -d -t qipan-install.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

case $mode in
  prefix)
    cmake --install "$build" --prefix "$scratch/prefix" > "$scratch/install.log"
    program=$scratch/prefix/bin/qipan
    ;;
  deb)
    (cd "$build" && cpack -G DEB -B "$scratch/package" > "$scratch/cpack.log") ||
      { cat "$scratch/cpack.log"; exit 1; }
    deb=$(ls "$scratch"/package/*.deb)
    dpkg-deb --info "$deb" | sed -n 's/^ *\(Package\|Version\|Depends\|Installed-Size\):/&/p'
    dpkg-deb -x "$deb" "$scratch/root"
    program=$scratch/root/usr/bin/qipan
    for file in usr/lib/qipan/libXqEngine.so usr/lib/qipan/libGomoku.so \
                usr/bin/qipan-xiangqi usr/bin/pbrain-qipan \
                usr/share/applications/org.qipan.Qipan.desktop \
                usr/share/metainfo/org.qipan.Qipan.metainfo.xml \
                usr/share/icons/hicolor/256x256/apps/org.qipan.Qipan.png \
                usr/share/qipan/assets/Icon/AppIcon.png; do
      [[ -e $scratch/root/$file ]] || { echo "package lacks $file"; exit 1; }
    done
    ;;
  *)
    echo "usage: $0 prefix|deb BUILD_DIR SOURCE_DIR" >&2
    exit 2
    ;;
esac

mkdir -p "$scratch/elsewhere" "$scratch/data"
cd "$scratch/elsewhere"
unset QIPAN_ASSETS_DIR
set +e
env -u QIPAN_ASSETS_DIR "$program" --headless --choose-game --lang en --data-dir "$scratch/data" \
  --script "$source/tests/install/installed_play.scn" > "$scratch/run.log" 2>&1
status=$?
set -e
cat "$scratch/run.log"
if ((status != 0)); then
  echo "the installed program failed (exit $status)"
  exit 1
fi
if grep -E '^\[(Warning|Error)\]' "$scratch/run.log"; then
  echo "the installed program logged the warnings or errors above"
  exit 1
fi
# The computer answered the player's stone in the middle of the board.
grep -q 'white' <(grep -E '^(\. |black |white )' "$scratch/run.log") ||
  { echo "no computer stone on the board"; exit 1; }
echo "installed program ($mode) played from $scratch/elsewhere"
