#!/usr/bin/env python3
"""Writes the 180 level and layout entries and the level-1 tile map.

Regenerate (from anywhere, Python 3 standard library only):

    python3 tools/levels/generate_levels.py

It rewrites content/levels/level_tables.cpp, content/level/Lev001.tmx and the map's tile strip
content/level/levtiles.png; the same script always writes the same bytes. To look at boards instead:

    python3 tools/levels/generate_levels.py --show 9 25 165

and `--check` only compares: it exits with 1 and names the files when the committed ones are stale;
`--timed` prints the timed levels.

Each level is a shape (a picture of cells), obstacle patterns laid over it and a goal set; the plan below
introduces one mechanic at a time and ramps moves, kinds and counts with an easier level now and then.
"""

import argparse
import pathlib
import re
import struct
import sys
import zlib

from level_tuning import TUNING

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLES = ROOT / "content" / "levels" / "level_tables.cpp"
MAP = ROOT / "content" / "level" / "Lev001.tmx"
STRIP = ROOT / "content" / "level" / "levtiles.png"
CODES_HEADER = ROOT / "board" / "layout_codes.h"
TYPES_HEADER = ROOT / "board" / "fruit_types.h"
TABLES_HEADER = ROOT / "content" / "levels" / "level_tables.h"


def header_constant(header, name):
    """An integer constant as the game's header defines it (`kLevelCount = 180` gives 180)."""
    return int(re.search(rf"\b{name} = (\d+)", header.read_text()).group(1))


LEVELS = header_constant(TABLES_HEADER, "kLevelCount")
SPRINT_LEVEL = 100
COLUMNS, ROWS = 8, 9  # layouts use columns 0 to 7 and rows 0 to 8



def layout_codes():
    """The layout codes by name, as the game's header declares them (kLayoutPlain = 2 gives "Plain": 2)."""
    return {name: int(value) for name, value in re.findall(r"\bkLayout(\w+) = (\d+)", CODES_HEADER.read_text())}


CODE = layout_codes()
PLACEHOLDER, PLAIN, MUD, COLLECTIBLE = CODE["Placeholder"], CODE["Plain"], CODE["Mud"], CODE["Collectible"]
# (land hits, ice hits) -> code
OBSTACLE_CODE = {(1, 0): CODE["Land1"], (2, 0): CODE["Land2"], (0, 1): CODE["Ice1"], (0, 2): CODE["Ice2"],
                 (1, 1): CODE["Land1Ice1"], (2, 1): CODE["Land2Ice1"], (1, 2): CODE["Land1Ice2"],
                 (2, 2): CODE["Land2Ice2"]}
ICE_CODES = {code for (land, ice), code in OBSTACLE_CODE.items() if ice}
LOCKING_CODES = ICE_CODES | {MUD}

# Goal types, as the game's header names them.
SCORE = header_constant(TYPES_HEADER, "kGoalTypeScore")
COLLECT, LAND, ICE, MUD_GOAL = (header_constant(TYPES_HEADER, f"FruitType{name}")
                                for name in ("Mao", "Land", "Ice", "NiKuan"))

# The entries the game's design fixes; they are kept verbatim.
FIXED_ENTRIES = {
    1: "1^20#3|0:800@1000",
    8: "8^60#3|18:0,1:30,2:30@4250",
    9: "9^32#5|17:3,18:0@3050",
    10: "10^20#4|1:30,2:30,3:30@3850",
    165: "165^180#5|0:5200@5600",
}

# Level 1's tutorial board, top row first: A plain (first kind), B code 13 (second), C code 14 (third).
# The first hint links the three A of the second row, the second the seven A of the bottom two rows.
TUTORIAL = ["BCBBC", "CAAAC", "BCCCB", "AABAA", "ABACA"]
TUTORIAL_CODES = {"A": CODE["Plain"], "B": CODE["SecondKind"], "C": CODE["ThirdKind"]}
TUTORIAL_ORIGIN = (2, 2)  # column and row of the picture's bottom-left cell

# Level 3 brings the clock on a plain score goal before level 8 asks for more against it.
TIMED_LEVELS = [3, 8, 16, 29, 36, 42, 49, 55, 62, 68, 75, 81, 88, 95, 102, 109, 116, 123, 131, 139, 147, 156,
                165, 173]

# Shapes, top row first: "o" a cell, "_" an invisible placeholder, "." no cell. Placeholders only ever
# stand on the bottom, a hole or another placeholder, so no cell starves under one.
SHAPES = {
    "square5": ["ooooo"] * 5,
    "square6": ["oooooo"] * 6,
    "square7": ["ooooooo"] * 7,
    "square8": ["oooooooo"] * 8,
    "tall7": ["ooooooo"] * 9,
    "wide8": ["oooooooo"] * 7,
    "column5": ["ooooo"] * 9,
    "diamond": ["...oo...", "..oooo..", ".oooooo.", "oooooooo", "oooooooo", ".oooooo.", "..oooo..",
                "...oo..."],
    "bigdiamond": ["...oo...", "..oooo..", ".oooooo.", "oooooooo", "oooooooo", "oooooooo", ".oooooo.",
                   "..oooo..", "...oo..."],
    "hourglass": ["oooooooo", ".oooooo.", "..oooo..", "...oo...", "...oo...", "..oooo..", ".oooooo.",
                  "oooooooo"],
    "octagon": ["..oooo..", ".oooooo.", "oooooooo", "oooooooo", "oooooooo", "oooooooo", ".oooooo.",
                "..oooo.."],
    "hexagon": ["..oooo..", ".oooooo.", "oooooooo", "oooooooo", "oooooooo", ".oooooo.", "..oooo.."],
    "cross": ["..oooo..", "..oooo..", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "..oooo..",
              "..oooo.."],
    "plus": ["..oooo..", "..oooo..", "..oooo..", "oooooooo", "oooooooo", "oooooooo", "..oooo..",
             "..oooo..", "..oooo.."],
    "ring": ["oooooooo", "oooooooo", "oooooooo", "ooo..ooo", "ooo..ooo", "oooooooo", "oooooooo",
             "oooooooo"],
    "frame": ["oooooooo", "oooooooo", "oo....oo", "oo....oo", "oo....oo", "oo....oo", "oooooooo",
              "oooooooo"],
    "windows": ["oooooooo", "oo.oo.oo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oo.oo.oo",
                "oooooooo"],
    "towers": ["ooo..ooo", "ooo..ooo", "ooo..ooo", "oooooooo", "oooooooo", "ooo..ooo", "ooo..ooo",
               "ooo..ooo"],
    "arch": ["oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "ooo..ooo", "ooo..ooo",
             "ooo..ooo"],
    "heart": [".oo..oo.", "oooooooo", "oooooooo", "oooooooo", ".oooooo.", "..oooo..", "...oo..."],
    "butterfly": ["oo....oo", "ooo..ooo", "oooooooo", ".oooooo.", ".oooooo.", "oooooooo", "ooo..ooo",
                  "oo....oo"],
    "xshape": ["oo....oo", "ooo..ooo", ".oooooo.", "..oooo..", "..oooo..", ".oooooo.", "ooo..ooo",
               "oo....oo"],
    "tree": ["...oo...", "..oooo..", ".oooooo.", "oooooooo", "..oooo..", ".oooooo.", "oooooooo", "...oo...",
             "...oo..."],
    "house": ["...oo...", "..oooo..", ".oooooo.", "oooooooo", "oooooooo", "oooooooo", "oooooooo",
              "oooooooo"],
    "vase": [".oooooo.", "..oooo..", "...oo...", "..oooo..", ".oooooo.", "oooooooo", "oooooooo",
             ".oooooo."],
    "pillars": ["oooooooo", "oooooooo", "oo.oo.oo", "oo.oo.oo", "oo.oo.oo", "oo.oo.oo", "oooooooo",
                "oooooooo"],
    "cup": ["oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "__oooo__",
            "__oooo__"],
    "bowl": ["oooooooo", "oooooooo", "oooooooo", "oooooooo", "_oooooo_", "__oooo__", "___oo___"],
    "steps": ["oooooooo", "oooooooo", "oooooooo", "oooooooo", "_oooooo_", "_oooooo_", "__oooo__",
              "__oooo__"],
}


def doubled_offsets(u, v, w, h):
    """Distance from the shape's centre, doubled so that even sizes stay whole."""
    return abs(2 * u - (w - 1)), abs(2 * v - (h - 1))


# Obstacle patterns over a shape's bounding box (u column, v row from the bottom, w x h); all symmetric.
PATTERNS = {
    "all": lambda u, v, w, h: True,
    "core": lambda u, v, w, h: max(doubled_offsets(u, v, w, h)) <= 2,
    "core4": lambda u, v, w, h: max(doubled_offsets(u, v, w, h)) <= 3,
    "halo": lambda u, v, w, h: 3 <= max(doubled_offsets(u, v, w, h)) <= 5,
    "border": lambda u, v, w, h: u in (0, w - 1) or v in (0, h - 1),
    "bottom": lambda u, v, w, h: v <= 1,
    "top": lambda u, v, w, h: v >= h - 2,
    "band": lambda u, v, w, h: doubled_offsets(u, v, w, h)[1] <= 1,
    "bands": lambda u, v, w, h: doubled_offsets(u, v, w, h)[1] in (3, 4),
    "checker": lambda u, v, w, h: (u + v) % 2 == 0,
    "diagonals": lambda u, v, w, h: u == v or u == w - 1 - v or u == v + 1 or u == w - 2 - v,
    "sides": lambda u, v, w, h: u in (1, w - 2),
    "corners": lambda u, v, w, h: min(u, w - 1 - u) <= 1 and min(v, h - 1 - v) <= 1,
    "studs": lambda u, v, w, h: u in (1, w - 2) and doubled_offsets(u, v, w, h)[1] <= 3,
    "midpair": lambda u, v, w, h: doubled_offsets(u, v, w, h)[0] <= 1 and doubled_offsets(u, v, w, h)[1] <= 5,
    "posts": lambda u, v, w, h: u in (2, w - 3) and v in (2, h - 3),
    "lowcore": lambda u, v, w, h: doubled_offsets(u, v, w, h)[0] <= 3 and v <= 2,
}

FALLBACK_PATTERNS = ["core", "band", "checker"]

SHAPE_ORDER = ["square8", "diamond", "cross", "ring", "hourglass", "octagon", "towers", "arch", "heart",
               "butterfly", "tall7", "windows", "house", "xshape", "frame", "pillars", "cup", "vase",
               "bigdiamond", "plus", "tree", "hexagon", "steps", "wide8", "bowl", "square7", "column5"]


class Lcg:
    """A fixed-seed generator of our own so that output never depends on the Python version."""

    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.state >> 33) % n

    def pick(self, items):
        return items[self.below(len(items))]


# --- boards --------------------------------------------------------------------------------------------

class Board:
    def __init__(self, shape_name):
        picture = SHAPES[shape_name]
        self.h, self.w = len(picture), max(len(row) for row in picture)
        self.x0, self.y0 = (COLUMNS - self.w) // 2, (ROWS - self.h) // 2
        self.codes = {}
        for top, row in enumerate(picture):
            for u, mark in enumerate(row):
                if mark != ".":
                    self.codes[(u, self.h - 1 - top)] = PLACEHOLDER if mark == "_" else PLAIN
        self.land, self.ice = {}, {}

    def plain_cells(self, pattern):
        test = PATTERNS[pattern]
        return [c for c, code in sorted(self.codes.items()) if code == PLAIN and test(c[0], c[1], self.w, self.h)]

    def lay(self, kind, pattern, hits):
        """A pattern that misses this shape gives way to the next that fits, so a goal always has its obstacle."""
        def free(cell):
            return kind != "mud" or cell not in self.ice

        cells = next(found for name in [pattern] + FALLBACK_PATTERNS
                     if (found := [cell for cell in self.plain_cells(name) if free(cell)]))
        for cell in cells:
            if kind == "mud":
                self.codes[cell] = MUD  # mud stands on bare ground: it takes the land tile's place
                self.land.pop(cell, None)
            else:
                (self.land if kind == "land" else self.ice)[cell] = hits

    def place_collectibles(self, count):
        """On the top cells of the middle columns, symmetric when there are two."""
        middle = (self.w - 1) / 2
        columns = sorted({u for u, _ in self.codes}, key=lambda u: (abs(u - middle), u))[:count]
        for u in columns:
            top = max(v for (cu, v), code in self.codes.items() if cu == u and code >= PLAIN)
            self.codes[(u, top)] = COLLECTIBLE
            self.land.pop((u, top), None)
            self.ice.pop((u, top), None)

    def final_codes(self):
        result = {}
        for (u, v), code in self.codes.items():
            if code == PLAIN:
                hits = (self.land.get((u, v), 0), self.ice.get((u, v), 0))
                code = OBSTACLE_CODE.get(hits, PLAIN)
            result[(u + self.x0, v + self.y0)] = code
        return result


def layout_text(codes):
    """Columns left to right, rows top to bottom: the order the set-up reads the level-1 map in."""
    cells = sorted(codes.items(), key=lambda item: (item[0][0], -item[0][1]))
    return "^".join(f"{x}|{y}|{code}" for (x, y), code in cells)


def tutorial_codes():
    x0, y0 = TUTORIAL_ORIGIN
    rows = len(TUTORIAL)
    return {(x0 + u, y0 + rows - 1 - top): TUTORIAL_CODES[mark]
            for top, row in enumerate(TUTORIAL) for u, mark in enumerate(row)}


def contiguous_columns(codes):
    """Every column one run of cells, so that a collectible anywhere in it can reach the bottom."""
    for x in range(COLUMNS):
        rows = sorted(y for cx, y in codes if cx == x)
        if rows and rows[-1] - rows[0] + 1 != len(rows):
            return False
    return True


def starved_cells(codes):
    """Cells that no refill reaches while every lock holds: under a fixed cell, with no fed cell up a diagonal
    to slide in from. New pieces enter at the top of each column and below every hole."""
    fixed = {cell for cell, code in codes.items() if code == PLACEHOLDER or code in LOCKING_CODES}
    fed = set()
    for y in range(ROWS - 1, -1, -1):
        for x in range(COLUMNS):
            if (x, y) not in codes or (x, y) in fixed:
                continue
            above = (x, y + 1)
            if above not in codes or above in fed or (above in fixed and ((x - 1, y + 1) in fed or (x + 1, y + 1) in fed)):
                fed.add((x, y))
    return sorted(cell for cell in codes if cell not in fixed and cell not in fed)


def board_fault(codes):
    """Design rules the tables keep beyond the format, so that boards stay playable; None when kept."""
    for (x, y), code in codes.items():
        if code == PLACEHOLDER and y > 0 and codes.get((x, y - 1)) not in (None, PLACEHOLDER):
            return f"placeholder at {x},{y} stands over a cell"
    if starved := starved_cells(codes):
        return f"cells {starved} are never refilled"
    locked = sum(code in LOCKING_CODES for code in codes.values())
    if locked * 5 > len(codes) * 2:
        return f"{locked} of {len(codes)} cells locked"
    if COLLECTIBLE in codes.values() and not contiguous_columns(codes):
        return "a collectible could stall above a hole"
    return None


def missing_obstacle(codes, goals):
    """An obstacle goal whose obstacle the board lacks (mud laid over land takes its place)."""
    found = set(codes.values())
    wanted = {LAND: {c for (land, _), c in OBSTACLE_CODE.items() if land},
              ICE: ICE_CODES, MUD_GOAL: {MUD}}
    return next((t for t, _ in goals if t in wanted and not found & wanted[t]), None)


def make_board(shape, layers, collectibles):
    board = Board(shape)
    for kind, pattern, hits in layers:
        board.lay(kind, pattern, hits)
    if collectibles:
        board.place_collectibles(collectibles)
    return board.final_codes()


# Obstacle patterns from sparse to dense, for levels whose obstacles alone are the goals and that the fewest
# moves cannot make hard enough.
DENSER = ["posts", "midpair", "studs", "lowcore", "core", "sides", "core4", "bands", "halo", "checker", "all"]


def tuned_board(n, shape, layers, collectibles):
    """The board with the obstacles' measured tuning: hits down to one or up to two where the limit alone
    could not bring the level to the curve, patterns denser where two hits were not enough."""
    tuning = TUNING.get(n, {})
    if tuning.get("one_hit"):
        layers = [(kind, pattern, 1) for kind, pattern, _ in layers]
    if tuning.get("two_hit"):
        layers = [(kind, pattern, 2 if kind != "mud" else 1) for kind, pattern, _ in layers]
    return denser_board(shape, layers, collectibles, tuning.get("dense", 0))


def denser_board(shape, layers, collectibles, steps):
    """The board with each obstacle pattern `steps` places denser, or as dense as stays playable."""
    for k in range(steps, -1, -1):
        moved = [(kind, DENSER[min(len(DENSER) - 1, DENSER.index(pattern) + k)] if pattern in DENSER else pattern,
                  hits) for kind, pattern, hits in layers]
        codes = make_board(shape, moved, collectibles)
        if not board_fault(codes) or k == 0:
            return codes
    return codes


# --- the plan ------------------------------------------------------------------------------------------

# What the early levels bring, one mechanic at a time:
# (moves or seconds, kinds, goals, shape, [(obstacle, pattern, hits)], collectibles on the board).
# A score of 0 is sized from the star scale; None marks a fixed entry whose board alone is designed here.
EARLY = {
    2: (22, 3, [(SCORE, 0)], "square6", [], 0),
    3: (90, 3, [(SCORE, 0)], "hexagon", [], 0),
    4: (22, 5, [(1, 20), (2, 20)], "octagon", [], 0),
    5: (22, 3, [(LAND, 0)], "square7", [("land", "core4", 1)], 0),
    6: (28, 3, [(COLLECT, 2)], "towers", [], 1),
    7: (25, 3, [(SCORE, 0)], "hourglass", [], 0),
    8: (None, None, None, "square7", [("land", "band", 1), ("land", "bottom", 1)], 0),
    9: (None, None, None, "square5", [("land", "bottom", 1)], 1),
    10: (None, None, None, "square8", [], 0),
    11: (28, 4, [(COLLECT, 2)], "octagon", [], 1),
    12: (24, 4, [(SCORE, 0)], "cup", [], 0),
    13: (26, 4, [(LAND, 0)], "ring", [("land", "checker", 1)], 0),
    14: (25, 4, [(1, 35), (2, 35)], "heart", [], 0),
    15: (26, 4, [(ICE, 0)], "square8", [("ice", "core", 1)], 0),
    16: (90, 4, [(SCORE, 0)], "diamond", [], 0),
    17: (25, 4, [(ICE, 0), (1, 30)], "octagon", [("ice", "studs", 1)], 0),
    18: (26, 4, [(ICE, 0)], "cross", [("ice", "core", 2), ("ice", "posts", 1)], 0),
    19: (24, 4, [(COLLECT, 2), (1, 25)], "arch", [], 1),
    20: (28, 4, [(LAND, 0), (ICE, 0)], "square8", [("land", "halo", 1), ("ice", "core", 1)], 0),
    21: (30, 3, [(SCORE, 0)], "vase", [], 0),
    22: (26, 4, [(LAND, 0), (ICE, 0)], "ring", [("land", "border", 2), ("ice", "posts", 2)], 0),
    23: (26, 4, [(1, 35), (2, 35)], "wide8", [], 0),
    24: (25, 4, [(COLLECT, 3), (ICE, 0)], "towers", [("ice", "lowcore", 1)], 1),
    25: (26, 4, [(MUD_GOAL, 0)], "square7", [("mud", "posts", 1)], 0),
    26: (25, 4, [(MUD_GOAL, 0), (1, 30)], "diamond", [("mud", "studs", 1)], 0),
    27: (26, 4, [(LAND, 0), (ICE, 0)], "octagon", [("land", "core4", 1), ("ice", "core", 1)], 0),
    28: (26, 5, [(1, 25), (2, 25), (3, 25)], "cross", [], 0),
    29: (100, 4, [(LAND, 0)], "heart", [("land", "all", 1)], 0),
    30: (27, 4, [(LAND, 0), (MUD_GOAL, 0)], "square8", [("land", "bottom", 1), ("mud", "midpair", 1)], 0),
}

# From level 31 on each ten levels hold these themes once each, in an order drawn anew for every ten, so no
# goal type comes round at a fixed place; the obstacle menus grow with the level.
THEMES = ["fruit", "land", "ice", "collect", "mud", "breather", "mixed", "collect_fruit", "frozen", "triple"]
PLAIN_OBSTACLES_FROM = 51  # obstacles that are not goals first stand in the way on this level
SIX_KINDS_FROM = 121
# Levels just after a planned peak, where a mechanic's first appearance is gentlest: these themes there.
FIRST_THEMES = {PLAIN_OBSTACLES_FROM: "fruit", SIX_KINDS_FROM: "fruit"}


def theme_plan():
    """The theme of every level from 31 on: a peak (a level ending in 0) never a breather, the level after a
    peak never the triple goal, and no theme twice in a row across two tens."""
    plan = {}
    for first in range(31, LEVELS + 1, 10):
        lcg = Lcg(7919 * first)
        while True:
            order = list(THEMES)
            for i in range(len(order) - 1, 0, -1):
                j = lcg.below(i + 1)
                order[i], order[j] = order[j], order[i]
            for level, theme in FIRST_THEMES.items():
                if first <= level < first + 10:
                    k = order.index(theme)
                    order[k], order[level - first] = order[level - first], order[k]
            fits = (order[0] != "triple" and order[-1] != "breather"
                    and plan.get(first - 1) != order[0]
                    and all(FIRST_THEMES.get(first + k, theme) == theme for k, theme in enumerate(order)))
            if fits:
                break
        plan.update({first + k: theme for k, theme in enumerate(order)})
    return plan


def moves_for(n, theme, lcg):
    base = 30 - (n - 30) // 25  # 30 at level 31 down to 24 at the end
    extra = {"breather": 6, "collect": 4, "collect_fruit": 3, "frozen": 2, "triple": -2}.get(theme, 0)
    return max(12, min(59, base + extra + lcg.below(5) - 2))


def kinds_for(n, theme):
    if theme == "breather":
        return 3 if n < 110 else 4
    if n < 60:
        return 4 if theme != "triple" else 5
    if n < SIX_KINDS_FROM:
        return 5 if theme not in ("collect", "frozen") else 4
    return 6 if theme in ("triple", "fruit", "mixed") else 5


def round_to(value, step):
    return int(round(value / step)) * step


def fruit_goals(n, moves, kinds, count, share):
    """`count` fruit goals over the first kinds, sized to the moves and the kinds in play."""
    per_move = (4.6 - 0.5 * (kinds - 3)) * (0.85 + n / 600) * share
    each = round_to(moves * per_move / count, 5)
    return [(t, max(15, min(80, each))) for t in range(1, count + 1)]


def two_hit_share(n):
    return 0 if n < 40 else (1 if n < 90 else 2)


def obstacles_for(theme, n, lcg):
    """Obstacle layers and goals of a themed level."""
    hard = two_hit_share(n)
    land_hits = 2 if hard and lcg.below(3) < hard else 1
    ice_hits = 2 if hard and lcg.below(3) < hard else 1
    land = ("land", lcg.pick(["all", "checker", "core4", "halo", "border", "bottom", "bands"]), land_hits)
    # Locks only where the cells under them still fill by a diagonal slide: no full rows, no wide blocks.
    ice = ("ice", lcg.pick(["core", "studs", "posts", "lowcore", "midpair", "sides", "lowcore"]), ice_hits)
    mud = ("mud", lcg.pick(["posts", "studs", "midpair", "lowcore"]), 1)
    if theme == "land":
        return [land], [(LAND, 0)]
    if theme == "ice":
        return [ice], [(ICE, 0)]
    if theme == "mud":
        return [mud], [(MUD_GOAL, 0)]
    if theme == "mixed":
        pair = lcg.below(3)
        layers = [[land, ice], [land, mud], [ice, mud]][pair]
        goals = [[(LAND, 0), (ICE, 0)], [(LAND, 0), (MUD_GOAL, 0)], [(ICE, 0), (MUD_GOAL, 0)]][pair]
        return layers, goals
    if theme == "frozen":
        return [("land", "all", land_hits), ice], [(LAND, 0), (ICE, 0)]
    if theme in ("collect", "fruit") and (n == PLAIN_OBSTACLES_FROM or (n > PLAIN_OBSTACLES_FROM and lcg.below(2))):
        return [lcg.pick([ice, mud])], []  # plain obstacles in the way, not goals
    return [], []


# On the clock, counted goals ask a slow player for twice the links a fast one makes; obstacles and scores
# depend less on the pace, so timed levels clear obstacles instead.
CLOCK_THEMES = ["land", "ice", "mud", "mixed"]


def themed_level(n, theme, lcg, taken):
    timed = n in TIMED_LEVELS
    drawn = "fruit" if timed and theme in ("collect", "collect_fruit") else theme
    if timed and theme in ("collect", "collect_fruit", "fruit", "triple"):
        theme = CLOCK_THEMES[n % len(CLOCK_THEMES)]
    moves = moves_for(n, theme, lcg)
    kinds = kinds_for(n, theme)
    layers, goals = obstacles_for(drawn, n, lcg)
    if theme != drawn:  # its own draws, so the levels after it keep theirs
        layers, goals = obstacles_for(theme, n, Lcg(n))
    collectibles = 0
    if theme in ("collect", "collect_fruit"):
        wanted = min(5, 2 + n // 50 + lcg.below(2))
        collectibles = 1  # the refill counts the one on the board as its first
        goals = [(COLLECT, wanted)] + goals
    if theme in ("fruit", "collect_fruit", "triple") or (theme == "land" and n % 3 == 0 and not timed):
        count = {"fruit": 1 + n % 2, "collect_fruit": 1, "triple": 3, "land": 1}[theme]
        share = 0.6 if goals else 1.0
        goals = goals + fruit_goals(n, moves, kinds, count, share)
    if theme == "breather" or not goals:
        goals = [(SCORE, 0)]  # sized with the star scale below
    if timed:
        moves = min(150, 60 + 10 * ((n * 3) % 10))
    # The first shape in the rotation that takes these obstacles, stays playable and gives a board that no
    # earlier level plays with the same goals.
    shapes = [SHAPE_ORDER[(n * 7 + step) % len(SHAPE_ORDER)] for step in range(len(SHAPE_ORDER))]
    shape = next(name for name in shapes if not board_fault(codes := tuned_board(n, name, layers, collectibles))
                 and missing_obstacle(codes, goals) is None and (layout_text(codes), goal_types(goals)) not in taken)
    return moves, kinds, goals, shape, layers, collectibles


def star_scale(n, moves, timed):
    turns = moves / 3 if timed else moves
    value = (1500 + 22 * n) * (0.75 + turns / 100)
    return max(1000, min(6200, round_to(value, 50)))


def tuned(n, moves, goals, scale):
    """The plan's level with its measured tuning (level_tuning.py, written by tune_levels.py): the limit,
    a factor on the counted goals and the star scale (fewer kinds and obstacle hits are applied elsewhere)."""
    tuning = TUNING.get(n, {})
    factor = tuning.get("goals", 1.0)

    def count(goal_type, value):
        if goal_type == SCORE:
            return max(100, round_to(value * factor, 100))
        if goal_type == COLLECT:
            return max(1, min(6, round(value * factor)))
        if 1 <= goal_type <= 14:
            return max(5, min(120, round_to(value * factor, 5)))
        return value  # obstacles are counted on the board

    return tuning.get("limit", moves), [(t, count(t, c)) for t, c in goals], tuning.get("scale", scale)


def level_entry(n, moves, kinds, goals, scale):
    return f"{n}^{moves}#{kinds}|{','.join(f'{t}:{c}' for t, c in goals)}@{scale}"


def entry_goals(entry):
    """The (type, count) goals of a level entry N^M#K|G@S."""
    return [tuple(int(part) for part in goal.split(":")) for goal in entry.split("|")[1].split("@")[0].split(",")]


def limit_of(entry):
    return int(entry.split("^")[1].split("#")[0])


def goal_types(goals):
    return tuple(sorted(t for t, _ in goals))


def build_levels():
    lcg = Lcg(20240611)
    themes = theme_plan()
    data, tiles = [], []
    taken = set()  # (layout, goal types) of the levels so far
    for n in range(1, LEVELS + 1):
        if n == 1:
            data.append(FIXED_ENTRIES[1])
            tiles.append(layout_text(tutorial_codes()))
            continue
        if n in EARLY:
            moves, kinds, goals, shape, layers, collectibles = EARLY[n]
        else:
            moves, kinds, goals, shape, layers, collectibles = themed_level(n, themes[n], lcg, taken)
        codes = tuned_board(n, shape, layers, collectibles)
        if fault := board_fault(codes):
            sys.exit(f"level {n}: {fault}")
        if n not in FIXED_ENTRIES and (goal := missing_obstacle(codes, goals)) is not None:
            sys.exit(f"level {n}: goal type {goal} without its obstacle on the board")
        tiles.append(layout_text(codes))
        if n in FIXED_ENTRIES:
            data.append(FIXED_ENTRIES[n])
            taken.add((tiles[-1], goal_types(entry_goals(data[-1]))))
            continue
        scale = star_scale(n, moves, moves > 59)
        if n == SPRINT_LEVEL:  # few moves, few kinds, a big board
            moves, kinds, goals, scale = 9, 3, [(SCORE, 0)], 2200
        goals = [(t, c or round_to(scale * 0.82, 100)) if t == SCORE else (t, c) for t, c in goals]
        moves, goals, scale = tuned(n, moves, goals, scale)
        kinds = max(3, kinds - TUNING.get(n, {}).get("fewer_kinds", 0))
        data.append(level_entry(n, moves, kinds, goals, scale))
        if (tiles[-1], goal_types(goals)) in taken:
            sys.exit(f"level {n}: an earlier level has the same board and goals")
        taken.add((tiles[-1], goal_types(goals)))
    return data, tiles


# --- output --------------------------------------------------------------------------------------------

def tables_source(data, tiles):
    lines = ["// The level and layout tables, one entry per level; written by tools/levels/generate_levels.py.",
             '#include "content/levels/level_tables.h"', "", "namespace px {", "", "// clang-format off",
             "const std::array<std::string_view, kLevelCount> LevelData = {"]
    lines += [f'    "{entry}",' for entry in data]
    lines += ["};", "", "const std::array<std::string_view, kLevelCount> LevelTileData = {"]
    lines += [f'    "{entry}",' for entry in tiles]
    lines += ["};", "// clang-format on", "", "} // namespace px", ""]
    return "\n".join(lines)


def map_source():
    codes = tutorial_codes()
    rows = []
    for top in range(9):
        rows.append(",".join(str(codes.get((x, 8 - top), 0)) for x in range(9)))
    data = ",\n".join(rows)
    tiles = max(TUTORIAL_CODES.values())
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
        'width="9" height="9" tilewidth="60" tileheight="60" infinite="0" nextlayerid="2" nextobjectid="1">\n'
        f' <tileset firstgid="1" name="levtiles" tilewidth="60" tileheight="60" tilecount="{tiles}" '
        f'columns="{tiles}">\n'
        f'  <image source="levtiles.png" width="{60 * tiles}" height="60"/>\n'
        " </tileset>\n"
        ' <layer id="1" name="块层 1" width="9" height="9">\n'
        '  <data encoding="csv">\n'
        f"{data}\n"
        "</data>\n"
        " </layer>\n"
        "</map>\n"
    )


def strip_png():
    """One flat 60 x 60 tile per layout code, so the map opens in the map editor; the game never draws it."""
    colours = [(200, 200, 200), (120, 200, 120), (170, 130, 80), (120, 80, 40), (170, 220, 250), (90, 160, 230),
               (150, 190, 160), (110, 150, 120), (90, 90, 90), (240, 200, 60), (120, 170, 200), (80, 120, 170),
               (230, 120, 120), (160, 120, 220)]
    size = 60
    rows = []
    for y in range(size):
        row = bytearray([0])
        for colour in colours:
            for x in range(size):
                edge = x in (0, size - 1) or y in (0, size - 1)
                row += bytes((40, 40, 40) if edge else colour)
        rows.append(bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", size * len(colours), size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def show(level, tiles):
    codes = {}
    for cell in tiles[level - 1].split("^"):
        x, y, code = (int(part) for part in cell.split("|"))
        codes[(x, y)] = code
    marks = dict(zip(range(1, 15), "_olLiIjJM*kKBC"))
    print(f"level {level}")
    for y in range(8, -1, -1):
        print("  " + " ".join(marks.get(codes.get((x, y)), ".") for x in range(COLUMNS)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--show", type=int, nargs="+", metavar="LEVEL", help="print boards instead of writing")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    parser.add_argument("--timed", action="store_true", help="print the timed levels as 3,8,16,...")
    args = parser.parse_args()
    data, tiles = build_levels()
    if args.timed:
        print(",".join(str(n) for n in range(1, LEVELS + 1) if limit_of(data[n - 1]) > 59))
        return
    if args.show:
        for level in args.show:
            print(data[level - 1])
            show(level, tiles)
        return
    outputs = {TABLES: tables_source(data, tiles).encode("utf-8"), MAP: map_source().encode("utf-8"),
               STRIP: strip_png()}
    if args.check:
        stale = [str(path.relative_to(ROOT)) for path, body in outputs.items()
                 if not path.exists() or path.read_bytes() != body]
        if stale:
            sys.exit("stale, run tools/levels/generate_levels.py: " + ", ".join(stale))
        return
    for path, body in outputs.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(body)


if __name__ == "__main__":
    main()
