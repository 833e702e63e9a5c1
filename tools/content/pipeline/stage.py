# A tiny y-up scene renderer over the drawn pictures: frames, picture files, digit strips and node files.
import math

import cairo

from art import canvas


class Stage:
    """The drawn pictures by name, as the game finds them as sprite frames or picture files."""

    def __init__(self, rendered):
        self.rendered = rendered

    def picture(self, name):
        surf = self.rendered[name]
        return surf, (surf.get_width(), surf.get_height())

    def size(self, name):
        return self.picture(name)[1]


def canvas_for(width, height):
    surf = canvas.surface(width, height)
    ctx = cairo.Context(surf)
    ctx.translate(0, height)
    ctx.scale(1, -1)  # y up, like the game
    return surf, ctx


class Node:
    """A placed node: position in its parent's content space, anchor, scale, clockwise rotation, children."""

    def __init__(self, picture=None, x=0, y=0, anchor=(0.5, 0.5), scale=(1, 1), rotation=0, z=0, visible=True, size=(0, 0), opacity=1.0, digits=None, clip_x=1.0):
        self.picture, self.x, self.y, self.anchor = picture, x, y, anchor
        self.scale = scale if isinstance(scale, tuple) else (scale, scale)
        self.rotation, self.z, self.visible, self.size, self.opacity = rotation, z, visible, size, opacity
        self.digits, self.clip_x = digits, clip_x  # digits: (strip, glyph w, glyph h, text)
        self.children = []

    def add(self, child):
        self.children.append(child)
        return child

    def content_size(self, stage):
        if self.digits:
            strip, gw, gh, text = self.digits
            return gw * len(text), gh
        if self.picture:
            return stage.size(self.picture)
        return self.size

    def draw(self, stage, ctx):
        if not self.visible:
            return
        w, h = self.content_size(stage)
        ctx.save()
        ctx.translate(self.x, self.y)
        ctx.rotate(-math.radians(self.rotation))
        ctx.scale(*self.scale)
        ctx.translate(-self.anchor[0] * w, -self.anchor[1] * h)
        if self.picture or self.digits:
            ctx.save()
            ctx.rectangle(0, 0, w * self.clip_x, h)
            ctx.clip()
            ctx.translate(0, h)
            ctx.scale(1, -1)
            if self.digits:
                strip, gw, gh, text = self.digits
                surf = stage.picture(strip)[0]
                for i, ch in enumerate(text):
                    ctx.save()
                    ctx.rectangle(i * gw, 0, gw, gh)
                    ctx.clip()
                    ctx.set_source_surface(surf, i * gw - (ord(ch) - 48) * gw, 0)
                    ctx.paint_with_alpha(self.opacity)
                    ctx.restore()
            else:
                ctx.set_source_surface(stage.picture(self.picture)[0], 0, 0)
                ctx.paint_with_alpha(self.opacity)
            ctx.restore()
        for child in sorted(self.children, key=lambda n: n.z):
            child.draw(stage, ctx)
        ctx.restore()


def from_node_file(tree, parent_size, design=(480, 800), own_size=(0, 0)):
    """Builds Nodes from a node-file tree (pipeline.nodes form), running the layout pass for parent_size.
    own_size is the content size the game gives the node (the menu root gets the visible size)."""
    a = tree["attrs"]
    x, y = float(a.get("x", 0)), float(a.get("y", 0))
    pw, ph = parent_size
    dw, dh = design
    if "percent-x" in a:
        x = float(a["percent-x"]) * pw
    if "percent-y" in a:
        y = float(a["percent-y"]) * ph
    x = {"right": pw - (dw - x), "center": pw / 2 + (x - dw / 2)}.get(a.get("edge-x"), x)
    y = {"top": ph - (dh - y), "center": ph / 2 + (y - dh / 2)}.get(a.get("edge-y"), y)
    kind = tree["type"]
    picture = a.get("image") or a.get("normal")
    digits = (a["strip"], int(a["glyph-width"]), int(a["glyph-height"]), a["text"]) if kind == "DigitLabel" else None
    anchor = (0.0, 0.0) if kind == "Node" else (0.5, 0.5)
    scale = float(a.get("scale", 1))
    node = Node(picture, x, y, anchor, (scale, scale), float(a.get("rotation", 0)), int(a.get("z", 0)), a.get("visible", 1) != 0, digits=digits)
    node.name = tree["name"]
    node.size = own_size
    for child in tree["children"]:
        node.add(from_node_file(child, own_size, design))
    return node


def find(node, name):
    if getattr(node, "name", None) == name:
        return node
    for child in node.children:
        hit = find(child, name)
        if hit:
            return hit
    return None
