#!/usr/bin/env bash
# Makes packaging/icons/quenby.ico, the Windows program icon, and installer-side.bmp, the picture
# beside the installer's first and last pages, from the project's own picture:
#   scripts/make-icon.sh
# One image for each size Windows asks for at 100 %, 125 % and 150 % (16, 20, 24, 32, 40, 48, 64)
# and for Explorer's and the Start menu's largest (256), each 32-bit colour with alpha, the 256 one
# PNG-compressed. 32x32 is packaging/icons/quenby.png itself, the picture the Linux build shows;
# the others are drawn from quenby.svg at their size. Both files are committed: the build does not
# run this. Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

images=()
for size in 16 20 24 32 40 48 64 256; do
    if ((size == 32)); then
        cp quenby.png "$scratch/32.png"
    else
        rsvg-convert --width "$size" --height "$size" --format png quenby.svg >"$scratch/$size.png"
    fi
    images+=("$scratch/$size.png")
done
# PNG32: 8-bit RGBA for every image, never a palette; ImageMagick keeps the largest as PNG.
convert "${images[@]/#/PNG32:}" quenby.ico
# 164x314, the size the installer's pages leave for it, in 24-bit colour as they read it: the
# picture at 128 pixels on white, a third of the way down.
rsvg-convert --width 128 --height 128 --format png quenby.svg >"$scratch/side.png"
convert -size 164x314 xc:white "$scratch/side.png" -geometry +18+60 -composite -alpha off -type TrueColor \
    BMP3:installer-side.bmp
echo "make-icon: packaging/icons/quenby.ico, $(stat -c %s quenby.ico) bytes;" \
    "installer-side.bmp, $(stat -c %s installer-side.bmp) bytes"
