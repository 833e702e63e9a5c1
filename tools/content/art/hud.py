# The board screen's interface: top bar and its parts, progress bar and stars, goals panel, tutorial banners, dimmer.
import math

from . import canvas as c
from . import ui_kit as ui
from .palette import BERRY, BERRY_DARK, BOARD_DARK, CREAM, CREAM_DARK, GRAPE, MINT, SKY, SKY_DARK, SUN, SUN_DARK
from .picture import Picture

BAR_W, BAR_H = 480, 110
# The ribbon "spdingcao.png" covers the top 18 px (the screen edge hides 5 of them): wells and words stay below it.
WELLS = [(58, 28, 94, 76), (176, 26, 128, 80), (306, 21, 164, 83)]  # moves, goals, score: x, y, w, h in the picture
RIBBON_H = 18
PROGRESS = (170, 22)
CAPTION = 0.8  # the tags' capitals, as a share of their height


def top_bar(ctx, w, h):
    shape = lambda ctx: c.rounded_rect(ctx, -20, -40, w + 40, h + 40 - 4, 30)
    ctx.save()
    c.rounded_rect(ctx, -20, -40, w + 40, h + 40, 30)
    ctx.set_source_rgba(*c.INK, 0.25)
    ctx.fill()
    c.sticker(ctx, shape, c.linear(0, 0, 0, h, [(0, c.lighten(CREAM, 0.3)), (1, CREAM_DARK)]), width=3)
    c.rounded_rect(ctx, -20, h - 16, w + 40, 12, 6)
    ctx.set_source_rgba(*BERRY, 0.35)
    ctx.fill()
    for x, y, ww, hh in WELLS:
        c.rounded_rect(ctx, x, y, ww, hh, 16)
        ctx.set_source(c.linear(0, y, 0, y + hh, [(0, c.darken(CREAM_DARK, 0.08)), (1, c.lighten(CREAM_DARK, 0.2))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*c.INK, 0.25)
        ctx.set_line_width(2)
        ctx.stroke()
    # Plum-berry on the well's cream: the darkest cream of the well still reads at 4.5:1 or better.
    well = c.darken(CREAM_DARK, 0.08)
    words = c.readable_under(BERRY_DARK, well)
    # Thickened by a rim of its own colour, and kept clear of the score's digits: the font's thin strokes faded
    # on small phones.
    size = c.fit_size(ctx, "SCORE", 20, 120, 13.5)
    c.label(ctx, "SCORE", 400, 28.5, size, words, words, outline=words, width=0.5, shadow=False)
    ctx.restore()


def bar_ribbon(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(c.linear(0, 0, 0, h, [(0, BERRY), (1, BERRY_DARK)]))
    ctx.fill()
    for i in range(0, w + 30, 30):
        c.circle(ctx, i + 15, h / 2 + 2, 3.2)
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.fill()


def progress_back(ctx, w, h):
    c.sticker(ctx, lambda ctx: c.rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2), c.linear(0, 0, 0, h, [(0, BOARD_DARK), (1, c.lighten(BOARD_DARK, 0.2))]), width=1.5)


def progress_fill(ctx, w, h):
    c.rounded_rect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    ctx.set_source(c.linear(0, 0, 0, h, [(0, c.lighten(SUN, 0.4)), (0.5, SUN), (1, SUN_DARK)]))
    ctx.fill()
    ctx.save()
    c.rounded_rect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    ctx.clip()
    for x in range(-20, w + 20, 14):
        c.polygon(ctx, [(x, h), (x + 7, h), (x + 17, 0), (x + 10, 0)])
    ctx.set_source_rgba(1, 1, 1, 0.2)
    ctx.fill()
    ctx.restore()


def progress_cover(ctx, w, h):
    c.rounded_rect(ctx, 8, 5, w - 16, 4, 2)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    c.rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    ctx.set_source_rgb(*c.INK)
    ctx.set_line_width(2.4)
    ctx.stroke()


def mark_star(lit):
    return lambda ctx, w, h: ui.star(ctx, w / 2, h / 2 + 1, w / 2 - 2, lit)


def dimmer(ctx, w, h):
    ctx.set_source(c.cairo.RadialGradient(w / 2, h / 2, 80, w / 2, h / 2, h * 0.7))
    g = ctx.get_source()
    g.add_color_stop_rgba(0, *BOARD_DARK, 0.5)
    g.add_color_stop_rgba(1, *c.darken(BOARD_DARK, 0.5), 0.72)
    ctx.paint()


def goals_panel(ctx, w, h):
    ui.panel(ctx, 0, 26, w, h - 26)
    ribbon = lambda ctx: c.rounded_polygon(ctx, [(18, 8), (w - 18, 8), (w - 30, 32), (w - 18, 56), (18, 56), (30, 32)], 6)
    c.sticker(ctx, ribbon, c.linear(0, 8, 0, 56, [(0, c.lighten(BERRY, 0.25)), (1, BERRY_DARK)]), width=2.5)
    for dx, r in ((-40, 10), (0, 14), (40, 10)):
        ui.star(ctx, w / 2 + dx, 32 - (4 if dx == 0 else 0), r)


def caption(text, colour, size=None):
    def draw(ctx, w, h):
        s = c.fit_size(ctx, text, size or h * 0.7, w - 8)
        c.label(ctx, text, w / 2, h / 2, s, (1, 1, 1), c.lighten(colour, 0.7), width=s * 0.14)

    return draw


def banner(text):
    def draw(ctx, w, h):
        body = lambda ctx: c.rounded_rect(ctx, 4, 4, w - 8, h - 14, 24)
        c.rounded_rect(ctx, 4, 10, w - 8, h - 14, 24)
        ctx.set_source_rgba(*c.INK, 0.3)
        ctx.fill()
        c.sticker(ctx, body, c.linear(0, 0, 0, h, [(0, c.lighten(CREAM, 0.3)), (1, CREAM_DARK)]), width=3)
        c.rounded_rect(ctx, 10, 10, w - 20, h - 26, 18)
        ctx.set_source_rgba(*BERRY, 0.9)
        ctx.set_line_width(2.5)
        ctx.set_dash([7, 5])
        ctx.stroke()
        ctx.set_dash([])
        s = c.fit_size(ctx, text, 24, w - 50)
        c.label(ctx, text, w / 2, (h - 10) / 2 + 2, s, c.lighten(GRAPE, 0.2), c.darken(GRAPE, 0.2), width=0, shadow=False)

    return draw


def pictures():
    return [
        Picture("spding.png", BAR_W, BAR_H, top_bar, "ui"),
        Picture("spdingcao.png", BAR_W, RIBBON_H, bar_ribbon, "ui"),
        # Capitals as large as the tags hold: a 240 x 320 phone shows them 5 to 6 px tall.
        Picture("spscore.png", 90, 26, ui.plaque("SCORE", BERRY, CAPTION), "ui"),
        Picture("spmove.png", 88, 26, ui.plaque("MOVES", SKY_DARK, CAPTION), "ui"),
        Picture("sptime.png", 88, 26, ui.plaque("TIME", SUN_DARK, CAPTION), "ui"),
        Picture("sptarget.png", 104, 26, ui.plaque("GOALS", BERRY, CAPTION), "ui"),
        Picture("jindubk.png", *PROGRESS, progress_back, "ui"),
        Picture("processbk.png", *PROGRESS, progress_fill, "ui"),
        Picture("jindushang.png", *PROGRESS, progress_cover, "ui"),
        Picture("prcessstarhui.png", 26, 26, mark_star(False), "ui"),
        Picture("prcessstar.png", 26, 26, mark_star(True), "ui"),
        *ui.button_pair("btpause", (54, 58), "ui", SKY, SKY_DARK, icon=ui.icon_pause, round_=True),
        # A smooth gradient: half a pixel a unit looks the same and spares most of a sheet.
        Picture("dlgbk.png", 480, 800, dimmer, "ui", detail=0.5),
        Picture("sptargekuang.png", 300, 260, goals_panel, "ui"),
        Picture("spinfocount.png", 240, 40, caption("Clear these:", MINT), "ui"),
        Picture("spinfoscore.png", 240, 40, caption("Reach this score:", SUN_DARK), "ui"),
        Picture("sphelpinfo1.png", 440, 74, banner("Drag across 3 matching fruits!"), "ui"),
        Picture("sphelpinfo2.png", 440, 74, banner("Link 7 fruits to earn a booster!"), "ui"),
    ]
