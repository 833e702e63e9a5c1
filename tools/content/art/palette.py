# The colours of every piece kind and the shared interface palette.
from .canvas import hexrgb

# Piece kinds 1 to 15: fruits 1-8, gems 9-15. Each has a body colour and the leaf or accent drawn on it.
# The six kinds the levels deal (1 to 6) differ in lightness as much as in hue, so that they stay apart for
# red-, green- and blue-blind eyes too (tools/content/check_colours.py).
KIND_COLOURS = {
    1: hexrgb("#c4212a"),  # strawberry
    2: hexrgb("#f27800"),  # orange
    3: hexrgb("#fcf214"),  # lemon
    4: hexrgb("#6226c0"),  # grapes
    5: hexrgb("#3ed89c"),  # pear
    6: hexrgb("#4f8cff"),  # blueberries
    7: hexrgb("#ff5c9d"),  # cherries
    8: hexrgb("#ff6b6b"),  # watermelon
    9: hexrgb("#ff4d4d"),  # round gem
    10: hexrgb("#ff9a1f"),  # square gem
    11: hexrgb("#ffd21f"),  # triangle gem
    12: hexrgb("#3ed17a"),  # diamond gem
    13: hexrgb("#2fd3e8"),  # star gem
    14: hexrgb("#4a6cf7"),  # hexagon gem
    15: hexrgb("#b45cf0"),  # heart gem
}
KINDS = tuple(range(1, 16))

LEAF = hexrgb("#48c244")
LEAF_DARK = hexrgb("#2f9a3a")
STEM = hexrgb("#8a5a2b")

# Interface palette: creamy panels, berry-pink headers, mint and sunny buttons, a night-blue board.
CREAM = hexrgb("#fff8ec")
CREAM_DARK = hexrgb("#f6e2c4")
BERRY = hexrgb("#ff5f8f")
BERRY_DARK = hexrgb("#d8346b")
MINT = hexrgb("#4fd68a")
MINT_DARK = hexrgb("#23a862")
SUN = hexrgb("#ffc531")
SUN_DARK = hexrgb("#f08a12")
SKY = hexrgb("#4fb6ff")
SKY_DARK = hexrgb("#2a7fe0")
GRAPE = hexrgb("#8a5cf0")
BOARD = hexrgb("#4b4fa8")
BOARD_DARK = hexrgb("#34367f")
TILE_A = hexrgb("#f3f0ff")
TILE_B = hexrgb("#dfe6ff")
GOLD = hexrgb("#ffd23f")
GOLD_DARK = hexrgb("#f29a16")
GREY = hexrgb("#b9b4c8")
