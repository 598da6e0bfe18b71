#!/bin/sh
# Makes the sixteen GIF pictures from their XPM sources (Qt reads GIF but cannot
# write it). Needs ImageMagick: apt-get install imagemagick
set -eu
cd "$(dirname "$0")"
convert_tool=/usr/bin/convert
[ -x "$convert_tool" ] || convert_tool=convert
for source in qel_*.xpm enm_*.xpm; do
    "$convert_tool" "$source" "${source%.xpm}.gif"
done
