# Title, main-menu buttons and switches, loading-screen pictures and the level-select cells.
import math

from . import canvas as c
from . import ui_kit as ui
from .palette import BERRY, BERRY_DARK, BOARD_DARK, CREAM, CREAM_DARK, GRAPE, GREY, KIND_COLOURS, MINT, MINT_DARK, SKY, SKY_DARK, SUN, SUN_DARK
from .picture import Picture

TITLE = "Pomelix"


def title(ctx, w, h):
    size = c.fit_size(ctx, TITLE, 120, w - 60)
    e = c.text_extent(ctx, TITLE, size)
    x = w / 2 - e.x_advance / 2
    colours = [KIND_COLOURS[k] for k in (1, 2, 3, 5, 6, 4, 7)]
    # One bouncy row: each letter its own fruit colour, a thick white rim and the dark outline round all.
    letters = []
    for i, ch in enumerate(TITLE):
        le = c.text_extent(ctx, ch, size)
        letters.append((ch, x, h * 0.68 + (6 if i % 2 else -6), colours[i % len(colours)], (i - 3) * 0.04))
        x += le.x_advance - size * 0.02
    def letter(ch, lx, ly, rot):
        ctx.save()
        ctx.translate(lx, ly)
        ctx.rotate(rot)
        ctx.move_to(0, 0)
        ctx.text_path(ch)
        ctx.restore()

    for width, colour, drop in ((size * 0.3, c.INK, size * 0.06), (size * 0.3, c.INK, 0), (size * 0.19, (1, 1, 1), 0)):
        for ch, lx, ly, _, rot in letters:
            letter(ch, lx, ly + drop, rot)
        ctx.set_source_rgb(*colour)
        ctx.set_line_width(width)
        ctx.stroke()
    for ch, lx, ly, colour, rot in letters:
        letter(ch, lx, ly, rot)
        ctx.set_source(c.linear(0, ly - size * 0.7, 0, ly, [(0, c.lighten(colour, 0.45)), (1, colour)]))
        ctx.fill()
    c.gloss(ctx, w * 0.25, h * 0.35, 40, 8, -0.1, 0.5)


def icon_placeholder(ctx, w, h):
    c.rounded_rect(ctx, 2, 2, w - 4, h - 4, 18)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()


def badge(ctx, w, h):
    c.sticker(ctx, lambda ctx: c.circle(ctx, w / 2, h / 2, w / 2 - 3), c.radial(w / 2, h / 2, w / 2, [(0, c.hexrgb("#ff8a8a")), (1, c.hexrgb("#e8283c"))]), width=2)
    c.label(ctx, "1", w / 2, h / 2, h * 0.55, (1, 1, 1), (1, 1, 1), width=1.5, shadow=False)


def switch(icon, crossed):
    colour, dark = (GREY, c.darken(GREY, 0.3)) if crossed else (SKY, SKY_DARK)
    draw_icon = lambda ctx, x, y, s: icon(ctx, x, y, s, crossed)
    return colour, dark, draw_icon


def loading_caption(ctx, w, h):
    c.label(ctx, "Loading", w / 2, h / 2, h * 0.62, (1, 1, 1), c.lighten(BERRY, 0.6))


def loading_dot(ctx, w, h):
    c.sticker(ctx, lambda ctx: c.circle(ctx, w / 2, h / 2, w / 2 - 2), (1, 1, 1), width=1.5)


def loading_frame(ctx, w, h):
    # The trough sits 2 left of and 6 above the picture's centre, where the game puts the bar.
    c.rounded_rect(ctx, 2, 8, w - 4, h - 10, (h - 10) / 2)
    ctx.set_source_rgba(*c.INK, 0.3)
    ctx.fill()
    c.sticker(ctx, lambda ctx: c.rounded_rect(ctx, 3, 3, w - 6, h - 12, (h - 12) / 2), c.linear(0, 0, 0, h, [(0, c.lighten(CREAM, 0.4)), (1, CREAM_DARK)]), width=2.5)
    cx, cy = w / 2 - 2, h / 2 - 6
    c.rounded_rect(ctx, cx - 154, cy - 14, 308, 28, 14)
    ctx.set_source_rgb(*BOARD_DARK)
    ctx.fill()


def loading_fill(ctx, w, h):
    c.rounded_rect(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    ctx.set_source(c.linear(0, 0, 0, h, [(0, c.lighten(MINT, 0.45)), (0.5, MINT), (1, MINT_DARK)]))
    ctx.fill()


def loading_cover(ctx, w, h):
    # The bar lies 2 left of and 2 below the picture's centre.
    cx, cy = w / 2 - 2, h / 2 + 2
    c.rounded_rect(ctx, cx - 146, cy - 8, 292, 5, 2.5)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    c.rounded_rect(ctx, cx - 151, cy - 12, 302, 24, 12)
    ctx.set_source_rgb(*c.INK)
    ctx.set_line_width(2.5)
    ctx.stroke()


def ad_frame(ctx, w, h):
    c.rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.INK, 0.25)
    ctx.set_line_width(1.5)
    ctx.stroke()


def ad_banner(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source_rgba(0.9, 0.9, 0.9, 1)
    ctx.fill()


def level_title(ctx, w, h):
    ribbon = lambda ctx: c.rounded_polygon(ctx, [(8, 30), (w - 8, 30), (w - 34, 66), (w - 8, 102), (8, 102), (34, 66)], 8)
    c.rounded_polygon(ctx, [(8, 36), (w - 8, 36), (w - 34, 72), (w - 8, 108), (8, 108), (34, 72)], 8)
    ctx.set_source_rgba(*c.INK, 0.3)
    ctx.fill()
    c.sticker(ctx, ribbon, c.linear(0, 30, 0, 102, [(0, c.lighten(BERRY, 0.25)), (1, BERRY_DARK)]), width=3)
    c.sticker(ctx, lambda ctx: c.rounded_rect(ctx, 60, 4, w - 120, 90, 26), c.linear(0, 4, 0, 94, [(0, c.lighten(CREAM, 0.3)), (1, CREAM_DARK)]), width=3)
    size = c.fit_size(ctx, "Levels", 50, w - 160)
    c.label(ctx, "Levels", w / 2, 50, size, c.lighten(GRAPE, 0.35), c.darken(GRAPE, 0.15))


def level_cell(stars):
    open_ = stars is not None

    def draw(ctx, w, h):
        face = (c.lighten(SKY, 0.25), SKY_DARK) if open_ else (c.lighten(GREY, 0.2), c.darken(GREY, 0.25))
        c.rounded_rect(ctx, 6, 12, w - 12, h - 26, 22)
        ctx.set_source_rgba(*c.INK, 0.3)
        ctx.fill()
        body = lambda ctx: c.rounded_rect(ctx, 6, 6, w - 12, h - 26, 22)
        c.sticker(ctx, body, c.linear(0, 6, 0, h - 20, [(0, face[0]), (1, face[1])]), width=2.6)
        c.rounded_rect(ctx, 14, 12, w - 28, 18, 9)
        ctx.set_source_rgba(1, 1, 1, 0.3)
        ctx.fill()
        if open_:
            for i, dx in enumerate((-24, 0, 24)):
                ui.star(ctx, w / 2 + dx, h - 16 - (4 if i == 1 else 0), 11 if i != 1 else 13, i < stars)
        else:
            ui.icon_lock(ctx, w / 2, h / 2 - 12, 44)

    return draw


def page_dot(lit):
    def draw(ctx, w, h):
        fill = c.radial(w / 2, h / 2, w / 2, [(0, c.lighten(BERRY, 0.4)), (1, BERRY_DARK)]) if lit else (1, 1, 1)
        c.sticker(ctx, lambda ctx: c.circle(ctx, w / 2, h / 2, w / 2 - 2.5), fill, width=1.6)

    return draw


def arrow(direction):
    def draw(ctx, w, h):
        ctx.save()
        if direction < 0:
            ctx.translate(w, 0)
            ctx.scale(-1, 1)
        ui.button(SUN, SUN_DARK, icon=ui.icon_next, round_=True)(ctx, w, h)
        ctx.restore()

    return draw


def pictures():
    out = [
        Picture("title.png", 420, 150, title, "menu"),
        *ui.button_pair("btplay", (236, 96), "menu", MINT, MINT_DARK, text="Play", icon=ui.icon_play),
        *ui.button_pair("btrate", (76, 80), "menu", SUN, SUN_DARK, icon=ui.icon_star, round_=True),
        *ui.button_pair("btmore", (76, 80), "menu", GRAPE, c.darken(GRAPE, 0.3), icon=ui.icon_grid, round_=True),
        Picture("bticon.png", 90, 90, icon_placeholder, "menu"),
        Picture("morenumber.png", 30, 30, badge, "menu"),
    ]
    for name, icon in (("btmusic", ui.icon_note), ("btsound", ui.icon_speaker)):
        for state, crossed in (("on", False), ("off", True)):
            colour, dark, draw_icon = switch(icon, crossed)
            out += ui.button_pair(f"{name}{state}", (68, 72), "menu", colour, dark, icon=draw_icon, round_=True)
    out += [
        Picture("loading.png", 170, 48, loading_caption, None, file=True),
        Picture("dian.png", 12, 12, loading_dot, None, file=True),
        Picture("jdt1.png", 328, 56, loading_frame, None, file=True),
        Picture("jdt2.png", 300, 22, loading_fill, None, file=True),
        Picture("jdtshang.png", 310, 32, loading_cover, None, file=True),
        Picture("AdKuang.png", 320, 100, ad_frame, None, file=True),
        Picture("adBanner.png", 480, 60, ad_banner, None, file=True),
        Picture("level.png", 380, 112, level_title, "menu"),
        Picture("suo.png", 94, 108, level_cell(None), "menu"),
        Picture("dothui.png", 16, 16, page_dot(False), "menu"),
        Picture("dotcai.png", 16, 16, page_dot(True), "menu"),
        Picture("shang.png", 50, 54, arrow(-1), "menu"),
        Picture("xia.png", 50, 54, arrow(1), "menu"),
        *[Picture(f"back{s}.png", 56, 60, ui.button(BERRY, BERRY_DARK, icon=ui.icon_home, round_=True, pressed=bool(s)), "menu") for s in ("", "2")],
    ]
    out += [Picture(f"xing{s}.png", 94, 108, level_cell(s), "menu") for s in range(4)]
    return out
