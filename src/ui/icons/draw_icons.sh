#!/usr/bin/env bash
# Draws the kind icons and the frame's icon (32 by 32) with ImageMagick. The PNG files are
# committed; run this again only to change a drawing.
set -euo pipefail
cd "$(dirname "$0")"
draw() { convert -size 32x32 xc:none "$@"; }

# subject: a folder
draw -fill '#d9a520' -stroke '#7a5a00' -draw 'polygon 2,8 12,8 15,11 30,11 30,28 2,28' \
     -fill '#f2c94c' -draw 'rectangle 2,13 30,28' SUBJ_ICON.png
# comment: a speech bubble with lines of text
draw -fill white -stroke '#404040' -draw 'roundrectangle 2,3 30,22 5,5' \
     -draw 'polygon 8,22 14,22 7,29' -stroke '#808080' \
     -draw 'line 7,9 25,9' -draw 'line 7,13 25,13' -draw 'line 7,17 19,17' COMM_ICON.png
# credit: a ribbon with a medal
draw -fill '#c0392b' -stroke '#6e1f17' -draw 'polygon 9,2 15,2 16,16 10,16' \
     -fill '#2e6fc0' -stroke '#173a66' -draw 'polygon 17,2 23,2 22,16 16,16' \
     -fill '#f2c94c' -stroke '#7a5a00' -draw 'circle 16,22 16,15' CRED_ICON.png
# hint: a question mark on a round blue sign
draw -fill '#2e6fc0' -stroke '#173a66' -draw 'circle 16,16 16,2' \
     -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 22 -gravity center \
     -annotate +0+1 '?' HINT_ICON.png
# nested hint: two signs, one behind the other
draw -fill '#7fa8dc' -stroke '#173a66' -draw 'circle 20,12 20,2' \
     -fill '#2e6fc0' -draw 'circle 13,19 13,7' \
     -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 17 \
     -annotate +8+26 '?' NEST_ICON.png
# GIFa: a framed picture of hills under the sun
draw -fill '#bfe3ff' -stroke '#404040' -draw 'rectangle 2,5 30,27' \
     -fill '#f2c94c' -stroke none -draw 'circle 23,11 23,8' \
     -fill '#3a9a4a' -draw 'polygon 3,26 11,14 18,22 22,18 29,26' GIFA_ICON.png
# HyperPNG: a picture with a hot-spot rectangle on it
draw -fill '#bfe3ff' -stroke '#404040' -draw 'rectangle 2,5 30,27' \
     -fill '#3a9a4a' -stroke none -draw 'polygon 3,26 11,14 18,22 22,18 29,26' \
     -fill none -stroke '#c0392b' -strokewidth 2 -draw 'rectangle 15,8 27,17' HYPE_ICON.png
# link: two chain links
draw -fill none -stroke '#404040' -strokewidth 3 \
     -draw 'roundrectangle 3,10 19,22 6,6' -stroke '#2e6fc0' \
     -draw 'roundrectangle 13,10 29,22 6,6' LINK_ICON.png
# text: a page with lines
draw -fill white -stroke '#404040' -draw 'polygon 6,2 21,2 27,8 27,30 6,30' \
     -draw 'polyline 21,2 21,8 27,8' -stroke '#808080' \
     -draw 'line 9,12 24,12' -draw 'line 9,16 24,16' -draw 'line 9,20 24,20' \
     -draw 'line 9,24 19,24' TEXT_ICON.png
# the frame: a book with a Z on its cover
draw -fill '#1f4e8c' -stroke '#0d2547' -draw 'roundrectangle 5,2 27,30 2,2' \
     -fill '#f2f2f2' -stroke none -draw 'rectangle 24,4 26,28' \
     -fill '#f2c94c' -font DejaVu-Sans-Bold -pointsize 20 -gravity center \
     -annotate -1+0 'Z' A_COMPILER_ICON.png
