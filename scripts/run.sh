#!/usr/bin/env bash
# Builds Kavrino and starts it, stand-alone (without a knowledge base), with the p53 example network.
# Usage: scripts/run.sh [--qt] [network file]
#   --qt   the Qt 5 program kavrino-qt instead of the GTK 2 program kavrino
# The program runs from a folder of its own, build/run, where its settings (Kavrino.cfg) and
# log (Kavrino.log) stay; settings you change there are kept for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."

program=kavrino
qt=
if [ "${1:-}" = "--qt" ]; then
  program=kavrino-qt
  qt=" --qt"
  shift
fi
network=$(realpath "${1:-data/examples/p53-pathway.zel}")

if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<MSG
run.sh: there is no X display (DISPLAY is not set), so no window can open.
Start it on a virtual display instead, for example:
  xvfb-run -a -s "-screen 0 1280x1024x24" scripts/run.sh$qt${1:+ $1}
MSG
  exit 1
fi

scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target "$program"

folder=build/run
mkdir -p "$folder"
cp "build/release/app/$program" "$folder/"
[ -d data/Pic ] && cp -r data/Pic "$folder/"
[ -d data/language ] && cp -r data/language "$folder/"
if [ ! -e "$folder/Kavrino.cfg" ]; then
  (umask 077 && printf '[Database]\nStandAlong=1\n' >"$folder/Kavrino.cfg")
fi
exec "$folder/$program" "$network"
