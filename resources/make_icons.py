#!/usr/bin/env python3
"""Writes the SVG drawings of Mendfill's resource tree into resources/img/.

Every action icon is a 64 x 64 line drawing in one colour: white on a transparent ground, or its
own colour where the icon has one (the green run triangle, the yellow help mark). Icons with a
disabled state get a "-disabled" twin that is the same drawing in grey. The program icon for the
desktop is written as resources/mendfill.svg. The raster images (texture, menu-bar item, program
icon PNG) come from make_images.cpp, which needs Qt.

Run from anywhere: python3 resources/make_icons.py
The generated files are committed, so building the program needs neither script.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
IMG = os.path.join(HERE, "img")

WHITE = "#FFFFFF"
GREY = "#969696"
RUN_GREEN = "#00DC00"
HELP_YELLOW = "#FFFF00"
MASK_RED = "#DC0000"
DONOR_GREEN = "#00DC00"

# Shared line style, so all pictograms have the same weight.


def stroke(width):
    return f'fill="none" stroke="{{c}}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'


LINE = stroke(4)
BOLD = stroke(7)
SOLID = 'fill="{c}" stroke="{c}" stroke-width="4" stroke-linejoin="round"'
FILL = 'fill="{c}"'


def svg(body, size=64):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="0 0 {size} {size}">\n{body}</svg>\n'
    )


def magnifier(extra):
    return (
        f'<circle cx="27" cy="27" r="17" {LINE}/>\n'
        f'<path d="M40 40 L55 55" {BOLD}/>\n' + extra
    )


def gear():
    teeth, outer, inner, cx, cy = 8, 27.0, 20.0, 32.0, 32.0
    points = []
    for i in range(teeth):
        base = 2 * math.pi * i / teeth
        half = math.pi / teeth
        # each tooth: rise, top, fall, valley
        for angle, radius in (
            (base - half * 0.55, inner),
            (base - half * 0.35, outer),
            (base + half * 0.35, outer),
            (base + half * 0.55, inner),
        ):
            points.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return (
        f'<polygon points="{" ".join(points)}" {LINE}/>\n'
        f'<circle cx="32" cy="32" r="8" {LINE}/>\n'
    )


def marker():
    # a felt pen leaning right, over the stroke it has drawn
    return (
        '<g transform="rotate(45 32 32)">\n'
        f'<rect x="25" y="-2" width="14" height="34" rx="3" {LINE}/>\n'
        f'<path d="M25 24 H39" {LINE}/>\n'
        f'<path d="M27 32 L29.5 42 H34.5 L37 32" {LINE}/>\n'
        "</g>\n"
        f'<path d="M6 58 H34" {BOLD}/>\n'
    )


def eraser():
    return (
        f'<path d="M23 52 L9 38 L35 12 L55 32 L35 52 Z" {LINE}/>\n'
        f'<path d="M9 38 L22 25 L42 45 L35 52 H23 Z" {SOLID}/>\n'
        f'<path d="M40 56 H58" {LINE}/>\n'
    )


def star(cx, cy, r_out, r_in):
    points = []
    for i in range(8):
        angle = math.pi / 4 * i - math.pi / 2
        radius = r_out if i % 2 == 0 else r_in
        points.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return f'<polygon points="{" ".join(points)}" {SOLID}/>\n'


def sparkle(cx, cy, r):
    return f'<path d="M{cx - r} {cy} H{cx + r} M{cx} {cy - r} V{cy + r}" {LINE}/>\n'


def arrow_head(x, y, dx, dy):
    # an open arrow head with its tip at (x, y) pointing along (dx, dy)
    px, py = -dy, dx
    return (
        f'<path d="M{x - 8 * dx + 7 * px} {y - 8 * dy + 7 * py} L{x} {y} '
        f'L{x - 8 * dx - 7 * px} {y - 8 * dy - 7 * py}" {LINE}/>\n'
    )


def mode_disc(colour):
    return (
        f'<circle cx="32" cy="32" r="27" fill="none" stroke="{WHITE}" stroke-width="4"/>\n'
        f'<circle cx="32" cy="32" r="20" fill="{colour}"/>\n'
    )


# name -> (body template with {c} for the colour, colour, has a disabled twin)
ICONS = {
    "open": (
        f'<path d="M8 50 V14 H24 L29 19 H48 V27" {LINE}/>\n'
        f'<path d="M8 50 L17 28 H58 L49 50 Z" {LINE}/>\n',
        WHITE,
        False,
    ),
    "save": (
        f'<path d="M10 10 H46 L54 18 V54 H10 Z" {LINE}/>\n'
        f'<path d="M20 10 V24 H42 V10" {LINE}/>\n'
        f'<rect x="34" y="14" width="4" height="6" {FILL}/>\n'
        f'<rect x="18" y="34" width="28" height="20" {LINE}/>\n',
        WHITE,
        True,
    ),
    "undo": (
        f'<path d="M18 26 H38 A13 13 0 0 1 38 52 H24" {LINE}/>\n'
        f'<path d="M28 15 L17 26 L28 37" {LINE}/>\n',
        WHITE,
        True,
    ),
    "redo": (
        f'<path d="M46 26 H26 A13 13 0 0 0 26 52 H40" {LINE}/>\n'
        f'<path d="M36 15 L47 26 L36 37" {LINE}/>\n',
        WHITE,
        True,
    ),
    "preferences": (gear(), WHITE, False),
    "clear": (
        f'<rect x="8" y="8" width="48" height="48" {LINE} stroke-dasharray="6 6"/>\n'
        f'<path d="M22 22 L42 42 M42 22 L22 42" {LINE}/>\n',
        WHITE,
        True,
    ),
    "run": (f'<path d="M17 10 L55 32 L17 54 Z" {SOLID}/>\n', RUN_GREEN, True),
    "zoom-in": (magnifier(f'<path d="M19 27 H35 M27 19 V35" {LINE}/>\n'), WHITE, True),
    "zoom-out": (magnifier(f'<path d="M19 27 H35" {LINE}/>\n'), WHITE, True),
    "normal-view": (
        f'<rect x="6" y="12" width="52" height="40" rx="4" {LINE}/>\n'
        f'<path d="M17 26 L22 22 V42 M42 26 L47 22 V42" {LINE}/>\n'
        f'<circle cx="32" cy="27" r="2.5" {FILL}/>\n'
        f'<circle cx="32" cy="37" r="2.5" {FILL}/>\n',
        WHITE,
        True,
    ),
    "zoom-to-fit": (
        f'<path d="M8 22 V8 H22 M42 8 H56 V22 M56 42 V56 H42 M22 56 H8 V42" {LINE}/>\n'
        f'<rect x="21" y="21" width="22" height="22" {LINE}/>\n',
        WHITE,
        True,
    ),
    "view-diff": (
        f'<rect x="6" y="12" width="52" height="40" {LINE}/>\n'
        f'<path d="M6 12 H32 V52 H6 Z" {SOLID}/>\n'
        f'<path d="M36 46 L44 34 L49 41 L52 37 L58 46" {LINE}/>\n',
        WHITE,
        True,
    ),
    "information": (
        f'<circle cx="32" cy="32" r="27" {LINE}/>\n'
        f'<circle cx="32" cy="19" r="3.5" {FILL}/>\n'
        f'<path d="M32 29 V47" {stroke(6)}/>\n',
        WHITE,
        False,
    ),
    "help": (
        f'<circle cx="32" cy="32" r="27" {LINE}/>\n'
        f'<path d="M23 24 A9 9 0 1 1 37 31.5 C33 34 32 36 32 40" {stroke(5)}/>\n'
        f'<circle cx="32" cy="48" r="3.5" {FILL}/>\n',
        HELP_YELLOW,
        False,
    ),
    "facebook": (
        f'<rect x="8" y="8" width="48" height="48" rx="10" {LINE}/>\n'
        f'<path d="M42 20 H37 A6 6 0 0 0 31 26 V56 M23 35 H41" {stroke(5)}/>\n',
        WHITE,
        False,
    ),
    "twitter": (
        f'<path d="M7 47 C21 52 36 46 42 34 C46 26 46 20 50 17 L58 14 L53 21 L59 22 '
        f'L53 25 C51 44 34 58 12 52 Z" {SOLID}/>\n'
        f'<path d="M50 17 C44 12 36 16 37 25 C27 25 18 20 12 13 C9 21 13 29 20 32 '
        f'L15 33 C18 38 23 40 28 40" {LINE}/>\n',
        WHITE,
        False,
    ),
    "marker": (marker(), WHITE, False),
    "lasso": (
        f'<ellipse cx="34" cy="24" rx="23" ry="15" {LINE}/>\n'
        f'<path d="M20 36 C15 42 24 46 18 51 C14 54 11 55 8 58" {LINE}/>\n'
        f'<circle cx="20" cy="37" r="3.5" {FILL}/>\n',
        WHITE,
        False,
    ),
    "polygon": (
        f'<path d="M10 22 L34 9 L56 27 L46 54 L16 46 Z" {LINE}/>\n'
        + "".join(
            f'<rect x="{x - 4}" y="{y - 4}" width="8" height="8" {FILL}/>\n'
            for x, y in ((10, 22), (34, 9), (56, 27), (46, 54), (16, 46))
        ),
        WHITE,
        False,
    ),
    "magic-wand": (
        f'<path d="M10 54 L36 28" {BOLD}/>\n'
        + star(44, 20, 11, 4)
        + sparkle(22, 12, 4)
        + sparkle(54, 42, 4),
        WHITE,
        False,
    ),
    "eraser": (eraser(), WHITE, False),
    "line": (
        f'<path d="M13 51 L51 13" {LINE}/>\n'
        f'<rect x="6" y="44" width="14" height="14" {SOLID}/>\n'
        f'<rect x="44" y="6" width="14" height="14" {SOLID}/>\n'
        f'<circle cx="32" cy="32" r="6" fill="none" stroke="{{c}}" stroke-width="4"/>\n',
        WHITE,
        False,
    ),
    "move": (
        f'<path d="M32 6 V58 M6 32 H58" {LINE}/>\n'
        + arrow_head(32, 6, 0, -1)
        + arrow_head(32, 58, 0, 1)
        + arrow_head(6, 32, -1, 0)
        + arrow_head(58, 32, 1, 0),
        WHITE,
        False,
    ),
}

# The mode discs keep their own colours; only the ring is white.
FIXED = {
    "red": mode_disc(MASK_RED),
    "green": mode_disc(DONOR_GREEN),
    "checkbox-indicator": f'<path d="M12 34 L26 48 L52 17" {stroke(8).format(c=WHITE)}/>\n',
}

# Arrows of the spin box, combo box and menu button, on a 100 x 100 view box.
ARROWS = {
    "arrow-down": f'<path d="M10 28 H90 L50 78 Z" {SOLID.format(c=WHITE)}/>\n',
    "arrow-up": f'<path d="M10 72 H90 L50 22 Z" {SOLID.format(c=WHITE)}/>\n',
}


def program_icon():
    """The program's own icon: a photograph with a marked object being mended."""
    return """<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#3E78C8"/><stop offset="1" stop-color="#B9D6F0"/>
</linearGradient>
<linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#5E9E4E"/><stop offset="1" stop-color="#2F5E2A"/>
</linearGradient>
<clipPath id="photo"><rect x="14" y="20" width="100" height="80" rx="6"/></clipPath>
</defs>
<rect x="4" y="4" width="120" height="120" rx="22" fill="#2B2B2B" stroke="#5A5A5A" stroke-width="3"/>
<g clip-path="url(#photo)">
<rect x="14" y="20" width="100" height="80" fill="url(#sky)"/>
<circle cx="92" cy="40" r="9" fill="#FFE680"/>
<path d="M14 78 L40 48 L56 64 L72 44 L114 82 V100 H14 Z" fill="#4A6A86"/>
<path d="M14 86 C40 74 70 76 114 84 V100 H14 Z" fill="url(#ground)"/>
<path d="M30 86 C31 72 47 68 52 80 C56 90 40 96 30 86 Z" fill="#DC0000" fill-opacity="0.8"/>
</g>
<rect x="14" y="20" width="100" height="80" rx="6" fill="none" stroke="#FFFFFF" stroke-width="3"/>
<g transform="rotate(45 88 88)">
<rect x="81" y="52" width="14" height="34" rx="3" fill="#FFFFFF" stroke="#2B2B2B" stroke-width="2"/>
<path d="M83 86 L85.5 96 H90.5 L93 86 Z" fill="#00DC00" stroke="#2B2B2B" stroke-width="2"/>
</g>
"""


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    os.makedirs(IMG, exist_ok=True)
    for name, (body, colour, disabled) in ICONS.items():
        write(os.path.join(IMG, name + ".svg"), svg(body.format(c=colour)))
        if disabled:
            write(os.path.join(IMG, name + "-disabled.svg"), svg(body.format(c=GREY)))
    for name, body in FIXED.items():
        write(os.path.join(IMG, name + ".svg"), svg(body))
    for name, body in ARROWS.items():
        write(os.path.join(IMG, name + ".svg"), svg(body, size=100))
    write(os.path.join(HERE, "mendfill.svg"), svg(program_icon(), size=128))


if __name__ == "__main__":
    main()
