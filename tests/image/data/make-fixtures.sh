#!/bin/sh
# Writes the ImageMagick fixtures of the decoder tests: GIF87a pictures, each beside the raw
# pixels ImageMagick reads back from it (NAME.rgb: red, green, blue per pixel, top row first),
# and two pictures the decoder refuses.
set -eu
cd "$(dirname "$0")"

convert -size 7x5 xc:white -fill black -draw 'point 0,0 point 3,2 line 0,4 6,4' \
    GIF87:two-colour-7x5.gif
convert -seed 3 -size 64x48 plasma:fractal -colors 16 GIF87:plasma-16-64x48.gif
convert -seed 5 -size 96x64 xc: +noise Random -colors 256 GIF87:noise-256-96x64.gif
convert -size 3x5 xc:red -fill blue -draw 'point 1,1' -fill lime -draw 'point 2,3' \
    -fill black -draw 'point 0,4' -fill white -draw 'point 2,0' GIF87:three-wide-3x5.gif
for picture in two-colour-7x5 plasma-16-64x48 noise-256-96x64 three-wide-3x5; do
    convert "$picture.gif" -depth 8 "rgb:$picture.rgb"
done

convert -seed 3 -size 16x16 plasma:fractal -colors 16 -interlace GIF GIF87:interlaced.gif
convert -size 8x8 xc:gray GIF:version-89a.gif
