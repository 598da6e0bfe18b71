#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the GIF pictures from their XPM sources (Qt reads GIF but cannot
# write it), and the desktop icon from the player's picture: a scalable SVG and
# PNGs at the usual sizes, scaled without smoothing so the pixels stay sharp.
# Needs ImageMagick and python3: apt-get install imagemagick python3
set -eu
cd "$(dirname "$0")"
convert_tool=/usr/bin/convert
[ -x "$convert_tool" ] || convert_tool=convert
for source in qel_*.xpm enm_*.xpm; do
    "$convert_tool" "$source" "${source%.xpm}.gif"
done
mkdir -p icons
python3 xpm_to_svg.py qel_fron_01.xpm > icons/org.zorblat.Zorblat.svg
for size in 16 24 32 48 64 128 256; do
    # No time stamps in the PNG: the same source makes the same bytes.
    "$convert_tool" qel_fron_01.xpm -filter point -resize "${size}x${size}" \
        -define png:exclude-chunks=date,time +set date:create +set date:modify \
        "icons/org.zorblat.Zorblat-$size.png"
done
