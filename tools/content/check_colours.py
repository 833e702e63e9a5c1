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
from art import effects, pieces  # noqa: E402
from art.board import DIM, ICE, LAND  # noqa: E402
from art.palette import BOARD_DARK, KIND_COLOURS, TILE_A, TILE_B  # noqa: E402
from art.picture import Picture  # noqa: E402

FRUIT_KINDS = range(1, 7)  # the kinds the levels deal
LEAST_DISTANCE = 15.0  # CIEDE2000 between any two kinds, in every view
LEAST_CONTRAST = 3.0
# Full dichromacy of each kind in the Machado et al. model.
VIEWS = {"normal": None, "protanopia": "protanomaly", "deuteranopia": "deuteranomaly", "tritanopia": "tritanomaly"}


def lab(rgb, deficiency):
    if deficiency:
        rgb = numpy.clip(cspace_convert(rgb, {"name": "sRGB1+CVD", "cvd_type": deficiency, "severity": 100}, "sRGB1"), 0, 1)
    return cspace_convert(rgb, "sRGB1", "CIELab")


def drawn_colour(kind):
    """The median colour of a kind's picture as drawn, outline and shadow left out: its shading moves it off the
    main colour, towards the next kind's at times."""
    surf = Picture(pieces.piece_name(kind), pieces.SIZE, pieces.SIZE, pieces.draw_kind(kind)).render()
    bgra = numpy.frombuffer(bytes(surf.get_data()), numpy.uint8).reshape(-1, 4) / 255.0
    opaque = bgra[bgra[:, 3] > 0.99][:, 2::-1]
    return tuple(numpy.median(opaque[opaque @ [0.2126, 0.7152, 0.0722] > 0.08], axis=0))


MEASURES = {"main colours": lambda k: KIND_COLOURS[k], "as drawn": drawn_colour}


def closest_pair(colour_of, deficiency):
    labs = {k: lab(colour_of(k), deficiency) for k in FRUIT_KINDS}
    return min((float(delta_e_cie2000(labs[a], numpy.array([labs[b]]))[0]), a, b) for a, b in itertools.combinations(FRUIT_KINDS, 2))


def line_backgrounds():
    """What the line is drawn over: floor tiles (top and bottom of their gradient), land, ice, the pieces a
    diagonal passes by (undimmed on level 1's tutorial moves), and all of them under the dim overlay."""
    floors = [TILE_A, TILE_B, c.lighten(TILE_A, 0.5), c.lighten(TILE_B, 0.5)]
    grounds = floors + [c.lighten(LAND[1], 0.35), c.darken(LAND[2], 0.1), ICE, c.lighten(ICE, 0.5)]
    pieces = {f"kind {k}": colour for k, colour in KIND_COLOURS.items()}
    under = {**{f"ground {i}": g for i, g in enumerate(grounds)}, **pieces}
    return {**under, **{f"dimmed {name}": c.mix(colour, BOARD_DARK, DIM) for name, colour in under.items()}}


def line_contrast():
    """The worst background's best contrast with the line's dark rim or its bright band."""
    return min((max(c.contrast(c.INK, bg), c.contrast(effects.LINE_EDGE, bg)), name) for name, bg in line_backgrounds().items())


def main():
    failed = False
    for measure, colour_of in MEASURES.items():
        for view, deficiency in VIEWS.items():
            distance, a, b = closest_pair(colour_of, deficiency)
            ok = distance >= LEAST_DISTANCE
            failed |= not ok
            low = "" if ok else f" (under {LEAST_DISTANCE})"
            print(f"colours: {measure}, {view}: closest kinds {a} and {b} at CIEDE2000 {distance:.1f}{low}")
    ratio, where = line_contrast()
    ok = ratio >= LEAST_CONTRAST
    failed |= not ok
    print(f"colours: link line: least contrast {ratio:.2f}:1 ({where}){'' if ok else f' (under {LEAST_CONTRAST}:1)'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
