# The unit of the pipeline: one named picture, its size, how it is drawn and where it ends up.
from dataclasses import dataclass
from typing import Callable, Optional

from . import canvas


@dataclass(frozen=True)
class Picture:
    name: str  # as the game names it, e.g. "fruit1.png"
    width: int
    height: int
    draw: Callable  # draw(ctx, width, height)
    sheet: Optional[str] = None  # a frame of this sheet ("menu", "dlg", "ui", "effect", "sprite")
    file: bool = False  # also a picture file of its own under content/

    def render(self):
        surf = canvas.surface(self.width, self.height)
        ctx = canvas.context(surf)
        self.draw(ctx, self.width, self.height)
        surf.flush()
        return surf


def frames(sheet, size, named_draws, file=False):
    """Pictures of one size for one sheet from (name, draw) pairs."""
    return [Picture(name, size[0], size[1], draw, sheet, file) for name, draw in named_draws]
