#!/usr/bin/env bash
# Renders the program's icon, data/icons/vantrill.svg, into the PNG sizes that
# desktops look for (data/icons/NxN/vantrill.png). The PNGs are committed, so
# the build needs no SVG renderer; run this after changing the SVG, look at
# the results, and commit them with it.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v rsvg-convert >/dev/null; then
  echo "render-icons: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
  exit 1
fi
for size in 16 32 48 64 128 256; do
  mkdir -p "$repo/data/icons/${size}x${size}"
  rsvg-convert --width "$size" --height "$size" \
    --output "$repo/data/icons/${size}x${size}/vantrill.png" "$repo/data/icons/vantrill.svg"
done
