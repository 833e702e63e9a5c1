# Dialog art: the card frames, titles, dialog buttons, win stars, the ad place and the continue offer.
from . import canvas as c
from . import ui_kit as ui
from .palette import BERRY, BERRY_DARK, BOARD_DARK, GRAPE, MINT, MINT_DARK, SKY, SKY_DARK, SUN, SUN_DARK
from .picture import Picture

CARD_W = 420
CARD_H = {"dlgkuang.png": 470, "dlgkuangad.png": 610, "videokuang.png": 360}
WIDE = (250, 78)
SHORT = (172, 78)


def card(ctx, w, h):
    ui.panel(ctx, 0, 34, w, h - 34, 34)
    # The header ribbon that carries each dialog's title picture.
    ribbon = lambda ctx: c.rounded_polygon(ctx, [(10, 8), (w - 10, 8), (w - 34, 46), (w - 10, 84), (10, 84), (34, 46)], 8)
    c.rounded_polygon(ctx, [(10, 14), (w - 10, 14), (w - 34, 52), (w - 10, 90), (10, 90), (34, 52)], 8)
    ctx.set_source_rgba(*c.INK, 0.3)
    ctx.fill()
    c.sticker(ctx, ribbon, c.linear(0, 8, 0, 84, [(0, c.lighten(BERRY, 0.25)), (1, BERRY_DARK)]), width=3)
    for x in (36, w - 36):
        c.circle(ctx, x, 46, 4)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()


def title(text):
    def draw(ctx, w, h):
        size = c.fit_size(ctx, text, h * 0.72, w - 10)
        c.label(ctx, text, w / 2, h / 2, size, (1, 1, 1), c.hexrgb("#ffe1ec"))

    return draw


def word(text, top, bottom):
    def draw(ctx, w, h):
        size = c.fit_size(ctx, text, h * 0.8, w - 8)
        c.label(ctx, text, w / 2, h / 2, size, top, bottom, width=0, shadow=False)

    return draw


def win_star(lit):
    return lambda ctx, w, h: ui.star(ctx, w / 2, h / 2 + 2, w / 2 - 4, lit)


def ad_place(ctx, w, h):
    c.rounded_rect(ctx, 1, 1, w - 2, h - 2, 12)
    ctx.set_source_rgba(*BOARD_DARK, 0.08)
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.INK, 0.2)
    ctx.set_line_width(1.5)
    ctx.stroke()


def bar_track(ctx, w, h):
    # The countdown bar is drawn 3 left of this picture's centre, so the trough is too.
    c.sticker(ctx, lambda ctx: c.rounded_rect(ctx, 2, 2, w - 10, h - 4, (h - 4) / 2), BOARD_DARK, width=2)


def bar_fill(colour):
    def draw(ctx, w, h):
        c.rounded_rect(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
        ctx.set_source(c.linear(0, 0, 0, h, [(0, c.lighten(colour, 0.45)), (0.5, colour), (1, c.darken(colour, 0.15))]))
        ctx.fill()
        c.rounded_rect(ctx, 8, 3, w - 16, 4, 2)
        ctx.set_source_rgba(1, 1, 1, 0.5)
        ctx.fill()

    return draw


def reward_icon(icon, colour):
    def draw(ctx, w, h):
        c.sticker(ctx, lambda ctx: c.circle(ctx, w / 2, h / 2, w / 2 - 3), c.radial(w / 2, h / 2, w / 2, [(0, c.lighten(colour, 0.4)), (1, c.darken(colour, 0.15))]), width=2.5)
        icon(ctx, w / 2, h / 2, w * 0.52)

    return draw


def plus_five(ctx, x, y, s):
    c.label(ctx, "+5", x, y, s * 0.9, (1, 1, 1), (1, 1, 1), width=s * 0.1, shadow=False)


def pictures():
    out = [Picture(name, CARD_W, h, card, "dlg") for name, h in CARD_H.items()]
    out += [
        Picture("pausetitle.png", 280, 62, title("Paused"), None, file=True),
        Picture("wintitle.png", 300, 62, title("Level complete!"), "dlg"),
        Picture("losetitle.png", 300, 62, title("Out of luck!"), "dlg"),
        Picture("videotitle.png", 300, 62, title("Keep going?"), "dlg"),
        Picture("pauselevel_2.png", 104, 40, word("Level", c.lighten(GRAPE, 0.3), c.darken(GRAPE, 0.2)), "dlg"),
        Picture("dlgscore.png", 130, 34, word("Score", c.lighten(BERRY, 0.2), BERRY_DARK), "dlg"),
        Picture("losehint.png", 330, 32, word("So close! Give it another go.", c.lighten(GRAPE, 0.3), c.darken(GRAPE, 0.2)), "dlg"),
        Picture("videoinfo.png", 320, 32, word("Watch a short video to get", c.lighten(GRAPE, 0.3), c.darken(GRAPE, 0.2)), "dlg"),
        Picture("winstar.png", 88, 88, win_star(True), "dlg"),
        Picture("winstarhui.png", 88, 88, win_star(False), "dlg"),
        Picture("adkuang.png", 360, 150, ad_place, "dlg"),
        Picture("spmovesicon.png", 64, 64, reward_icon(plus_five, SKY), "dlg"),
        Picture("sptimeicon.png", 64, 64, reward_icon(ui.icon_clock, SUN), "dlg"),
        Picture("spmoves.png", 200, 44, word("+5 Moves", c.lighten(SKY, 0.2), SKY_DARK), "dlg"),
        Picture("sptimes.png", 200, 44, word("+10 Seconds", c.lighten(SUN, 0.1), SUN_DARK), "dlg"),
        Picture("video_jindu1.png", 260, 24, bar_fill(SKY), "dlg"),
        Picture("video_jindu2.png", 260, 24, bar_fill(BERRY), "dlg"),
        Picture("videojindubk.png", 272, 30, bar_track, "dlg"),
    ]
    out += ui.button_pair("btresume", WIDE, "dlg", MINT, MINT_DARK, text="Resume", icon=ui.icon_play)
    out += ui.button_pair("btrestart", WIDE, "dlg", SUN, SUN_DARK, text="Restart", icon=ui.icon_restart)
    out += ui.button_pair("btmenu", WIDE, "dlg", SKY, SKY_DARK, text="Levels", icon=ui.icon_grid)
    out += ui.button_pair("btnext", SHORT, "dlg", MINT, MINT_DARK, text="Next", icon=ui.icon_next)
    out += ui.button_pair("btmenus", SHORT, "dlg", SKY, SKY_DARK, text="Levels", icon=ui.icon_grid)
    out += ui.button_pair("btretry", SHORT, "dlg", SUN, SUN_DARK, text="Retry", icon=ui.icon_restart)
    out += ui.button_pair("btplayvideo", WIDE, "dlg", BERRY, BERRY_DARK, text="Watch", icon=ui.icon_film)
    out += ui.button_pair("btclose", (58, 62), "dlg", BERRY, BERRY_DARK, icon=ui.icon_close, round_=True)
    return out
