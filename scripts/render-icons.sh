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

# The page's icon for phones' home screens (192 x 192, the size they ask a
# web app for) in an indexed palette of 255 colours with a transparent one:
# a quarter of the full-colour file, which the page carries offline.
# Needs Python's imaging library (Debian package python3-pil).
web="$repo/data/icons/web"
mkdir -p "$web"
rsvg-convert --width 192 --height 192 --output "$web/full-colour.png" "$repo/data/icons/vantrill.svg"
/usr/bin/python3 - "$web/full-colour.png" "$web/vantrill-192.png" <<'PYTHON'
import sys
from PIL import Image

source, target = sys.argv[1:]
image = Image.open(source).convert("RGBA")
opaque = Image.new("RGB", image.size, (255, 255, 255))
opaque.paste(image, mask=image.getchannel("A"))
indexed = opaque.convert("P", palette=Image.Palette.ADAPTIVE, colors=255,
                         dither=Image.Dither.FLOYDSTEINBERG)
palette = indexed.getpalette()[:255 * 3] + [0, 0, 0]
indexed.putpalette(palette)
alpha = image.getchannel("A").load()
pixels = indexed.load()
for y in range(image.height):
    for x in range(image.width):
        if alpha[x, y] < 128:
            pixels[x, y] = 255
indexed.save(target, optimize=True, transparency=255)
PYTHON
rm "$web/full-colour.png"
