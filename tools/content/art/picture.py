# The unit of the pipeline: one named picture, its size, how it is drawn and where it ends up.
from dataclasses import dataclass
from typing import Callable, Optional

from . import canvas


@dataclass(frozen=True)
class Picture:
    name: str  # as the game names it, e.g. "fruit1.png"
    width: int  # in design units; the set's scale gives the pixels
    height: int
    draw: Callable  # draw(ctx, width, height), in design units
    sheet: Optional[str] = None  # a frame of this sheet ("menu", "dlg", "ui", "effect", "sprite")
    file: bool = False  # also a picture file of its own under content/
    # Most pixels per design unit worth storing, for smooth pictures whose memory buys no sharpness.
    detail: Optional[float] = None

    def scale_in(self, set_scale):
        return set_scale if self.detail is None else min(set_scale, self.detail)

    def render(self, scale=1):
        """The picture at scale pixels per design unit, from the same drawing code at every scale."""
        surf = canvas.surface(round(self.width * scale), round(self.height * scale))
        ctx = canvas.context(surf)
        ctx.scale(scale, scale)
        self.draw(ctx, self.width, self.height)
        surf.flush()
        return surf


def frames(sheet, size, named_draws, file=False):
    """Pictures of one size for one sheet from (name, draw) pairs."""
    return [Picture(name, size[0], size[1], draw, sheet, file) for name, draw in named_draws]
