"""The colours of the world. Values are sRGB."""

from typing import NamedTuple


class Paint(NamedTuple):
    rgb: tuple
    glows: bool = False

    def shaded(self, factor):
        return Paint(tuple(min(1.0, channel * factor) for channel in self.rgb), self.glows)


def paint(code):
    return Paint(tuple(channel / 255 for channel in bytes.fromhex(code)))


def glow(code):
    return Paint(paint(code).rgb, glows=True)


# Defenders.
WHITE = paint("eef3f8")
SILVER = paint("b4c3d4")
BLUE = paint("2b74dc")
STEEL = paint("5f7796")
NAVY = paint("1e2b48")
CYAN = glow("4fe3ff")

# Attackers.
SOOT = paint("29232b")
IRON = paint("4a424d")
ASH = paint("857c80")
RUST = paint("c24d22")
BLOOD = paint("a8221f")
OCHRE = paint("e08a30")
BONE = paint("e2d3b4")
RED = glow("ff3b2e")
ORANGE = glow("ff9a24")

# Accents that tell one weapon or reward from another.
GOLD = paint("f5b82e")
COPPER = paint("e08a45")
BRASS = paint("b9801f")
AMBER = glow("ffd45e")
VIOLET = glow("c58bff")
MINT = glow("6dffc0")
FROST = glow("d2f6ff")
