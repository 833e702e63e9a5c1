# Layouts of the node files for the menu and the dialogs, written in our node-file XML.
import xml.etree.ElementTree as ET

DESIGN = (480, 800)


def node(type_, name=None, children=(), **attrs):
    return {"type": type_, "name": name, "attrs": attrs, "children": list(children)}


def sprite(name, image, x, y, **attrs):
    return node("Sprite", name, image=image, x=x, y=y, **attrs)


def button(name, prefix, x, y, children=(), **attrs):
    return node("Button", name, children, normal=f"{prefix}1.png", pressed=f"{prefix}2.png", x=x, y=y, **attrs)


def digits(name, strip, cell, text, x, y, **attrs):
    return node("DigitLabel", name, strip=strip, **{"glyph-width": cell[0], "glyph-height": cell[1]}, first="0", text=text, x=x, y=y, **attrs)


def bar(name, image, x, y, **attrs):
    return node("LoadingBar", name, image=image, percent=100, direction="left", x=x, y=y, **attrs)


def root(children):
    return node("Node", "root", children)


HIDDEN = {"visible": 0}
LEFT_BOTTOM = {"edge-x": "left", "edge-y": "bottom"}
RIGHT_BOTTOM = {"edge-x": "right", "edge-y": "bottom"}

MENU = root(
    [
        sprite("background", "menubk.jpg", 240, 400, **{"percent-x": 0.5, "percent-y": 0.5}),
        sprite("title", "title.png", 240, 688, **{"edge-x": "center", "edge-y": "top"}),
        sprite("spGirl", "girl.png", 240, 430, **{"edge-x": "center", "edge-y": "center"}),
        button("btPlay", "btplay", 240, 212, **{"edge-x": "center", "edge-y": "center"}),
        button("btMusicOn", "btmusicon", 52, 62, **LEFT_BOTTOM),
        button("btMusicOff", "btmusicoff", 52, 62, **LEFT_BOTTOM, **HIDDEN),
        button("btSoundOn", "btsoundon", 128, 62, **LEFT_BOTTOM),
        button("btSoundOff", "btsoundoff", 128, 62, **LEFT_BOTTOM, **HIDDEN),
        button("btMore", "btmore", 344, 62, [sprite("number", "morenumber.png", 66, 72)], **RIGHT_BOTTOM),
        button("btRate", "btrate", 424, 62, **RIGHT_BOTTOM),
        node("Button", "btIcon", normal="bticon.png", pressed="bticon.png", x=416, y=168, **RIGHT_BOTTOM, **HIDDEN),
    ]
)

CARD_TOP = {"dlgkuang.png": 235, "dlgkuangad.png": 305, "videokuang.png": 180}
TITLE_DROP = 46  # from the card's top edge to the middle of its header ribbon
SWITCHES = [
    button("btMusicOn", "btmusicon", -150, -205, **HIDDEN),
    button("btMusicOff", "btmusicoff", -150, -205, **HIDDEN),
    button("btSoundOn", "btsoundon", 150, -205, **HIDDEN),
    button("btSoundOff", "btsoundoff", 150, -205, **HIDDEN),
]


def buttons_y(top, with_ad):
    # Buttons sit near the card's foot, or above the ad place when there is one.
    return -top + (265 if with_ad else 85)


def card(image, title):
    top = CARD_TOP[image]
    return [sprite("background", image, 0, 0), sprite("title", title, 0, top - TITLE_DROP)]


def pause(with_ad):
    image = "dlgkuangad.png" if with_ad else "dlgkuang.png"
    top = CARD_TOP[image]
    caption_y = top - 112
    first, step = (caption_y - 70, 68) if with_ad else (caption_y - 78, 90)
    children = card(image, "pausetitle.png") + [
        sprite("pauselevel_2", "pauselevel_2.png", -30, caption_y),
        digits("lbLev", "pauselevnum.png", (23, 35), "1", 40, caption_y),
        button("btResume", "btresume", 0, first),
        button("btRestart", "btrestart", 0, first - step),
        button("btMenu", "btmenu", 0, first - 2 * step),
    ]
    children += SWITCHES if not with_ad else [sprite("adkuang", "adkuang.png", 0, -top + 120)] + SWITCHES
    return root(children)


def win(with_ad):
    image = "dlgkuangad.png" if with_ad else "dlgkuang.png"
    top = CARD_TOP[image]
    star_y = top - 135
    slots = [(-100, star_y, 0.9), (0, star_y + 20, 1.1), (100, star_y, 0.9)]
    children = card(image, "wintitle.png")
    children += [sprite(None, "winstarhui.png", x, y, scale=s) for x, y, s in slots]
    children += [sprite(f"star{i}", "winstar.png", x, y, scale=s) for i, (x, y, s) in enumerate(slots, 1)]
    children += [
        sprite("scoreCaption", "dlgscore.png", 0, star_y - 80),
        digits("lbScore", "dlgscorenumber.png", (24, 36), "0", 0, star_y - 125),
        button("btMenu", "btmenus", -98, buttons_y(top, with_ad)),
        button("btNext", "btnext", 98, buttons_y(top, with_ad)),
    ]
    if with_ad:
        children.append(sprite("adkuang", "adkuang.png", 0, -top + 120))
    return root(children)


def game_over(with_ad):
    image = "dlgkuangad.png" if with_ad else "dlgkuang.png"
    top = CARD_TOP[image]
    children = card(image, "losetitle.png") + [
        sprite("scoreCaption", "dlgscore.png", 0, top - 120),
        digits("lbScore", "dlgscorenumber.png", (24, 36), "0", 0, top - 165),
        sprite("hint", "losehint.png", 0, top - 240),
        button("btClose", "btmenus", -98, buttons_y(top, with_ad)),
        button("btRetry", "btretry", 98, buttons_y(top, with_ad)),
    ]
    if with_ad:
        children.append(sprite("adkuang", "adkuang.png", 0, -top + 120))
    return root(children)


VIDEO = root(
    card("videokuang.png", "videotitle.png")
    + [
        sprite("info", "videoinfo.png", 0, 76),
        sprite("spmovesicon", "spmovesicon.png", -92, 22, **HIDDEN),
        sprite("spmoves", "spmoves.png", 38, 22, **HIDDEN),
        sprite("sptimeicon", "sptimeicon.png", -92, 22, **HIDDEN),
        sprite("sptimes", "sptimes.png", 38, 22, **HIDDEN),
        sprite("track", "videojindubk.png", 0, -42),
        bar("progress", "video_jindu1.png", 0, -42),
        button("btPlayVideo", "btplayvideo", 0, -112),
        button("btClose", "btclose", 182, 150),
    ]
)

NODE_FILES = {
    "menuLayer.csb": MENU,
    "pauseNode.csb": pause(False),
    "pauseNodeAd.csb": pause(True),
    "winNode.csb": win(False),
    "winNodeAd.csb": win(True),
    "gameOverNode.csb": game_over(False),
    "gameOverNodeAd.csb": game_over(True),
    "videoNode.csb": VIDEO,
}


def _element(parent, n):
    attrs = {"type": n["type"]}
    if n["name"]:
        attrs["name"] = n["name"]
    attrs.update({k: str(v) for k, v in n["attrs"].items()})
    el = ET.SubElement(parent, "node", attrs)
    for child in n["children"]:
        _element(el, child)


def to_xml(tree):
    doc = ET.Element("nodefile", {"version": "1", "design-width": str(DESIGN[0]), "design-height": str(DESIGN[1])})
    _element(doc, tree)
    ET.indent(doc, "  ")
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(doc, encoding="unicode") + "\n"


def images(tree):
    """Every picture a node tree names."""
    out = set()
    for key in ("image", "normal", "pressed", "strip"):
        if key in tree["attrs"]:
            out.add(tree["attrs"][key])
    for child in tree["children"]:
        out |= images(child)
    return out
