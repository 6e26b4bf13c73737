#!/usr/bin/env bash
# Draws the object-type icons of data/Pic: for each type an SVG drawn on a 48 x 48 grid (the
# SVG export's symbols) and its PNG renderings at 16 ("_icon"), 32 ("_small") and 48 ("_big")
# pixels; for interaction vertices "interaction.svg" on an 11 x 11 grid and "interaction.png".
# Needs rsvg-convert (librsvg2-bin). Usage: scripts/make-icons.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=data/Pic
mkdir -p "$out"

header='<?xml version="1.0" encoding="UTF-8" standalone="no"?>'
svg48() {  # <body>
  printf '%s\n<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="48" height="48" viewBox="0 0 48 48">\n%s\n</svg>\n' \
    "$header" "$1"
}

icon() {  # <type name in lower case> <body>
  local svg="$out/$1.svg"
  svg48 "$2" >"$svg"
  rsvg-convert -w 16 -h 16 "$svg" -o "$out/${1}_icon.png"
  rsvg-convert -w 32 -h 32 "$svg" -o "$out/${1}_small.png"
  rsvg-convert -w 48 -h 48 "$svg" -o "$out/${1}_big.png"
}

# A globular chain with one helix.
icon protein '  <circle cx="24" cy="24" r="21" fill="#2f6fd0" stroke="#163a75" stroke-width="2"/>
  <path d="M9 24 Q14 13 19 24 T29 24 T39 24" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'

# A double helix with rungs.
icon gene '  <rect x="3" y="3" width="42" height="42" rx="9" fill="#2e9e4f" stroke="#17582a" stroke-width="2"/>
  <path d="M16.5 10.5 H31.5 M15.5 13.5 H32.5 M17.2 16.5 H30.8 M16 25.5 H32 M15.5 28.5 H32.5 M18.1 31.5 H29.9 M16.9 39 H31.1" stroke="#c9f0d5" stroke-width="1.6"/>
  <polyline points="24,6 26.9,7.5 29.5,9 31.5,10.5 32.7,12 33,13.5 32.3,15 30.8,16.5 28.5,18 25.8,19.5 22.8,21 20,22.5 17.6,24 15.9,25.5 15.1,27 15.2,28.5 16.2,30 18.1,31.5 20.6,33 23.4,34.5 26.3,36 29,37.5 31.1,39 32.5,40.5 33,42" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
  <polyline points="24,6 21.1,7.5 18.5,9 16.5,10.5 15.3,12 15,13.5 15.7,15 17.2,16.5 19.5,18 22.2,19.5 25.2,21 28,22.5 30.4,24 32.1,25.5 32.9,27 32.8,28.5 31.8,30 29.9,31.5 27.4,33 24.6,34.5 21.7,36 19,37.5 16.9,39 15.5,40.5 15,42" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'

# A ring of six atoms.
icon metabolite '  <polygon points="24,3 42.2,13.5 42.2,34.5 24,45 5.8,34.5 5.8,13.5" fill="#f08c1a" stroke="#8a4b05" stroke-width="2"/>
  <circle cx="24" cy="24" r="9.5" fill="none" stroke="#ffffff" stroke-width="3.5"/>'

# Atoms on sticks.
icon "small molecule" '  <path d="M12 34 L24 18 L37 30" fill="none" stroke="#6b5a1e" stroke-width="4" stroke-linecap="round"/>
  <circle cx="24" cy="17" r="9" fill="#e2b420" stroke="#6b5a1e" stroke-width="2"/>
  <circle cx="11" cy="35" r="7" fill="#f5d96b" stroke="#6b5a1e" stroke-width="2"/>
  <circle cx="38" cy="31" r="7" fill="#f5d96b" stroke="#6b5a1e" stroke-width="2"/>'

# A particle with spikes.
icon disease '  <g stroke="#6d1022" stroke-width="3" stroke-linecap="round">
    <path d="M24 3 V10 M24 38 V45 M3 24 H10 M38 24 H45 M9.2 9.2 L14 14 M34 34 L38.8 38.8 M38.8 9.2 L34 14 M14 34 L9.2 38.8"/>
  </g>
  <circle cx="24" cy="24" r="14" fill="#c0304a" stroke="#6d1022" stroke-width="2"/>
  <circle cx="19" cy="20" r="3" fill="#f2a7b4"/>
  <circle cx="29" cy="28" r="2.5" fill="#f2a7b4"/>'

# Three steps joined by arrows.
icon pathway '  <rect x="3" y="3" width="42" height="42" rx="9" fill="#1b8f8f" stroke="#0b4d4d" stroke-width="2"/>
  <path d="M17 14 H29 M33.5 18.5 L27.5 29 M20.5 29 L14.5 18.5" fill="none" stroke="#ffffff" stroke-width="2.5"/>
  <polygon points="31,14 26,10.5 26,17.5" fill="#ffffff"/>
  <polygon points="26.5,31 25.3,24.9 31.4,27.5" fill="#ffffff"/>
  <polygon points="13.5,16.5 19.6,19 13.5,22.5" fill="#ffffff"/>
  <circle cx="12" cy="14" r="5" fill="#ffffff"/>
  <circle cx="36" cy="14" r="5" fill="#ffffff"/>
  <circle cx="24" cy="35" r="5" fill="#ffffff"/>'

# A cell with its nucleus.
icon "cell process" '  <ellipse cx="24" cy="24" rx="21" ry="17" fill="#8e5cc8" stroke="#452570" stroke-width="2"/>
  <circle cx="27" cy="22" r="7" fill="#d9c4f2" stroke="#452570" stroke-width="1.5"/>
  <circle cx="14" cy="29" r="2.5" fill="#d9c4f2"/>'

# An organism: a leaf with its veins.
icon species '  <path d="M8 40 C6 22 18 7 42 6 C42 30 28 42 8 40 Z" fill="#7cb82f" stroke="#3d6114" stroke-width="2" stroke-linejoin="round"/>
  <path d="M8 40 L35 13 M17 31 H28 M17 31 V20 M25 23 H34 M25 23 V13" fill="none" stroke="#e6f5cf" stroke-width="2.2" stroke-linecap="round"/>'

# Interactions as a type (tree and lists): two partners joined.
icon interaction '  <rect x="3" y="3" width="42" height="42" rx="9" fill="#f5d327" stroke="#7a6400" stroke-width="2"/>
  <path d="M15 24 H33" stroke="#7a6400" stroke-width="4" stroke-linecap="round"/>
  <circle cx="13" cy="24" r="6" fill="#ffffff" stroke="#7a6400" stroke-width="2"/>
  <circle cx="35" cy="24" r="6" fill="#ffffff" stroke="#7a6400" stroke-width="2"/>'

# The interaction vertex of the drawing: a small disc. It replaces the type's SVG above, as
# the SVG export reads "interaction.svg" for both.
printf '%s\n<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="11" height="11" viewBox="0 0 11 11">\n%s\n</svg>\n' \
  "$header" '  <circle cx="5.5" cy="5.5" r="4.6" fill="#f5d327" stroke="#7a6400" stroke-width="1.3"/>' \
  >"$out/interaction.svg"
rsvg-convert -w 11 -h 11 "$out/interaction.svg" -o "$out/interaction.png"
