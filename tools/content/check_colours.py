# Fails when two fruit kinds' colours come too close for a colour-blind eye, or the link line loses its contrast.
# Prints the smallest distances and contrasts it found. Usage: /usr/bin/python3 tools/content/check_colours.py
import itertools
import pathlib
import sys

import numpy
from colormath.color_diff_matrix import delta_e_cie2000
from colorspacious import cspace_convert

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from art import canvas as c  # noqa: E402
from art import effects  # noqa: E402
from art.board import ICE, LAND  # noqa: E402
from art.palette import BOARD_DARK, KIND_COLOURS, TILE_A, TILE_B  # noqa: E402

FRUIT_KINDS = range(1, 7)  # the kinds the levels deal
LEAST_DISTANCE = 15.0  # CIEDE2000 between any two kinds, in every view
LEAST_CONTRAST = 3.0
# Full dichromacy of each kind in the Machado et al. model.
VIEWS = {"normal": None, "protanopia": "protanomaly", "deuteranopia": "deuteranomaly", "tritanopia": "tritanomaly"}
DIMMED = 0.55  # the dim overlay's share over pieces of other kinds while a link is drawn


def lab(rgb, deficiency):
    if deficiency:
        rgb = numpy.clip(cspace_convert(rgb, {"name": "sRGB1+CVD", "cvd_type": deficiency, "severity": 100}, "sRGB1"), 0, 1)
    return cspace_convert(rgb, "sRGB1", "CIELab")


def closest_pair(deficiency):
    labs = {k: lab(KIND_COLOURS[k], deficiency) for k in FRUIT_KINDS}
    return min((float(delta_e_cie2000(labs[a], numpy.array([labs[b]]))[0]), a, b) for a, b in itertools.combinations(FRUIT_KINDS, 2))


def line_backgrounds():
    """What the line is drawn over: floor tiles (top and bottom of their gradient), land, ice, and every piece and
    tile under the dim overlay."""
    floors = [TILE_A, TILE_B, c.lighten(TILE_A, 0.5), c.lighten(TILE_B, 0.5)]
    grounds = floors + [c.lighten(LAND[1], 0.35), c.darken(LAND[2], 0.1), ICE, c.lighten(ICE, 0.5)]
    dimmed = [c.mix(colour, BOARD_DARK, DIMMED) for colour in grounds + list(KIND_COLOURS.values())]
    return {**{f"ground {i}": g for i, g in enumerate(grounds)}, **{f"dimmed {i}": d for i, d in enumerate(dimmed)}}


def line_contrast():
    """The worst background's best contrast with the line's dark rim or its bright band."""
    return min((max(c.contrast(c.INK, bg), c.contrast(effects.LINE_EDGE, bg)), name) for name, bg in line_backgrounds().items())


def main():
    failed = False
    for view, deficiency in VIEWS.items():
        distance, a, b = closest_pair(deficiency)
        ok = distance >= LEAST_DISTANCE
        failed |= not ok
        print(f"colours: {view}: closest kinds {a} and {b} at CIEDE2000 {distance:.1f}{'' if ok else f' (under {LEAST_DISTANCE})'}")
    ratio, where = line_contrast()
    ok = ratio >= LEAST_CONTRAST
    failed |= not ok
    print(f"colours: link line: least contrast {ratio:.2f}:1 ({where}){'' if ok else f' (under {LEAST_CONTRAST}:1)'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
