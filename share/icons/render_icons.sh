#!/usr/bin/env bash
# Renders the PNG sizes of the editor's desktop icon from zovedit.svg. The PNG files are
# committed; run this again only after changing the drawing. Needs rsvg-convert
# (apt-get install librsvg2-bin), which nothing else in the project uses.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128; do
  rsvg-convert -w "$size" -h "$size" zovedit.svg -o "zovedit-$size.png"
done
