# The booster-award comet: its particle description and the soft spark texture it names.
from . import canvas as c
from .palette import GOLD
from .picture import Picture

TEXTURE = "flylizi.png"

# A short-lived stream of golden sparks that trails the emitter as it flies to its piece.
DESCRIPTION = {
    "configName": "flylizi",
    "emitterType": 0,
    "duration": -1.0,
    "maxParticles": 60,
    "particleLifespan": 0.4,
    "particleLifespanVariance": 0.15,
    "angle": 90.0,
    "angleVariance": 360.0,
    "speed": 45.0,
    "speedVariance": 25.0,
    "gravityx": 0.0,
    "gravityy": 0.0,
    "radialAcceleration": 0.0,
    "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0,
    "tangentialAccelVariance": 0.0,
    "sourcePositionx": 0.0,
    "sourcePositiony": 0.0,
    "sourcePositionVariancex": 5.0,
    "sourcePositionVariancey": 5.0,
    "startParticleSize": 28.0,
    "startParticleSizeVariance": 8.0,
    "finishParticleSize": 6.0,
    "finishParticleSizeVariance": 2.0,
    "rotationStart": 0.0,
    "rotationStartVariance": 180.0,
    "rotationEnd": 0.0,
    "rotationEndVariance": 180.0,
    "startColorRed": 1.0,
    "startColorGreen": 0.92,
    "startColorBlue": 0.55,
    "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0,
    "startColorVarianceGreen": 0.08,
    "startColorVarianceBlue": 0.2,
    "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0,
    "finishColorGreen": 0.55,
    "finishColorBlue": 0.2,
    "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0,
    "finishColorVarianceGreen": 0.0,
    "finishColorVarianceBlue": 0.0,
    "finishColorVarianceAlpha": 0.0,
    "maxRadius": 0.0,
    "maxRadiusVariance": 0.0,
    "minRadius": 0.0,
    "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0,
    "rotatePerSecondVariance": 0.0,
    "blendFuncSource": 770,
    "blendFuncDestination": 1,
    "textureFileName": TEXTURE,
}


def spark(ctx, w, h):
    cx, cy = w / 2, h / 2
    ctx.set_source(c.radial(cx, cy, w / 2, [(0, (1, 1, 1, 1)), (0.35, (*c.lighten(GOLD, 0.5), 0.8)), (1, (*GOLD, 0))]))
    c.circle(ctx, cx, cy, w / 2)
    ctx.fill()
    c.polygon(ctx, c.star_points(cx, cy, w / 2, w / 12, 4))
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.fill()


def pictures():
    return [Picture(TEXTURE, 32, 32, spark, None, file=True)]
