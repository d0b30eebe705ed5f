#!/usr/bin/env bash
# Draws the rejected answer of each example task with checkview, as SVG and
# as PNG (rsvg-convert, Debian's librsvg2-bin): the pictures of the README.
#   bash checkview/make_pictures.sh [BIN_FOLDER] [OUT_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
mkdir -p "${2:-$root/docs/checkview}"
out=$(cd "${2:-$root/docs/checkview}" && pwd)
cd "$root/examples"
draw() {
  local name=$1
  shift
  # checkview ends with the checker's exit code: 1 for these rejections.
  "$bin/checkview" "$@" >"$out/$name.svg" || [ $? -eq 1 ]
  rsvg-convert "$out/$name.svg" -o "$out/$name.png"
  echo "$out/$name.png"
}
draw pathcheck pathcheck pathcheck/input.txt pathcheck/answer-rejected.txt
draw examcheck examcheck examcheck/solvable-input.txt examcheck/solvable-model.txt examcheck/solvable-rejected.txt
draw cellcheck cellcheck cellcheck/solvable-input.txt cellcheck/solvable-model.txt cellcheck/solvable-rejected.txt
