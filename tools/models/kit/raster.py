"""A small software rasteriser for portraits and previews. Images are float RGBA arrays, not premultiplied."""

import struct
import zlib

import numpy as np

from .mesh import Mesh, rotation, unit

SUPERSAMPLING = 2
PORTRAIT_YAW = 222
# Lifts the dark attackers off the navy panels.
PORTRAIT_GAMMA = 0.85
SUN = np.array([0.62, 0.56, 0.46])
SKY, BOUNCE = np.array([0.56, 0.60, 0.68]), np.array([0.36, 0.34, 0.36])
RIM = np.array([0.16, 0.24, 0.32])
CREASE_SENSITIVITY = 110
OUTLINE = np.array([0.04, 0.06, 0.11])


def lit(mesh, to_sun, exposure=1.0):
    """Bakes a warm sun and a cool sky into the colours."""
    normals = mesh.normals()
    light = BOUNCE + (SKY - BOUNCE) * (normals[:, 1:2] + 1) / 2 + SUN * (normals @ unit(to_sun)).clip(0)[:, None]
    light = np.where(mesh.glows[:, None], 1, light * exposure)
    return Mesh(mesh.corners, mesh.colours * light[:, None], mesh.glows)


def crease_shade(nearness, reach):
    """Darkens what lies just behind something else, within `reach` pixels of its edge."""
    hidden = np.zeros_like(nearness)
    steps = [
        (round(reach * share * x), round(reach * share * y))
        for share in (0.12, 0.45, 1)
        for x, y in ((1, 0), (0, 1), (0.7, 0.7), (0.7, -0.7))
    ]
    for x, y in steps:
        around = (np.roll(nearness, (y, x), (0, 1)) + np.roll(nearness, (-y, -x), (0, 1))) / 2
        hidden += ((around - nearness) * CREASE_SENSITIVITY / nearness.max()).clip(0, 1)
    return 1 - 0.6 * hidden / len(steps)


def fill(mesh, pixels, width, height, crease=0):
    """Draws triangles whose corners lie at `pixels`, each (x, y, nearness), with the origin at the top left."""
    nearness = np.zeros((height, width), np.float32)
    owner = np.full((height, width), -1)
    ab, ac = pixels[:, 1] - pixels[:, 0], pixels[:, 2] - pixels[:, 0]
    facing = ab[:, 0] * ac[:, 1] - ab[:, 1] * ac[:, 0] > 1e-3
    mesh, pixels = mesh[facing], pixels[facing]
    # Each row of `planes` gives one corner's weight from (x, y, 1).
    planes = np.linalg.inv(np.concatenate([pixels[..., :2], np.ones((len(pixels), 3, 1))], axis=2).transpose(0, 2, 1))
    lows = np.ceil(pixels[..., :2].min(axis=1)).clip(0, (width, height)).astype(int)
    highs = np.ceil(pixels[..., :2].max(axis=1)).clip(0, (width, height)).astype(int)
    for index in np.flatnonzero((highs > lows).all(axis=1)):
        (left, top), (right, bottom) = lows[index], highs[index]
        plane = planes[index, :, :, None, None]
        weights = plane[:, 0] * np.arange(left, right) + (plane[:, 1] * np.arange(top, bottom)[:, None] + plane[:, 2])
        near = (weights * pixels[index, :, 2, None, None]).sum(axis=0)
        window = np.s_[top:bottom, left:right]
        wins = (weights.min(axis=0) > -1e-6) & (near > nearness[window])
        nearness[window][wins] = near[wins]
        owner[window][wins] = index
    ys, xs = np.nonzero(owner >= 0)
    gradients = np.einsum("tcp,tck->tpk", planes, mesh.colours)[owner[ys, xs]]
    image = np.zeros((height, width, 4), np.float32)
    image[ys, xs, :3] = gradients[:, 0] * xs[:, None] + gradients[:, 1] * ys[:, None] + gradients[:, 2]
    image[ys, xs, 3] = 1
    if crease:
        shade = crease_shade(nearness, crease)[ys, xs]
        image[ys, xs, :3] *= np.where(mesh.glows[owner[ys, xs]], 1, shade)[:, None]
    return image.clip(0, 1)


def downsampled(image):
    """Empty pixels must be black."""
    offsets = range(SUPERSAMPLING)
    total = sum(image[y::SUPERSAMPLING, x::SUPERSAMPLING] for y in offsets for x in offsets)
    total[..., :3] /= np.maximum(total[..., 3:], 1e-6)
    total[..., 3] /= SUPERSAMPLING**2
    return total


def outlined(image, thickness):
    """A dark edge keeps a portrait apart from whatever colour its card has."""
    grown = image[..., 3] > 0
    for _ in range(thickness):
        grown = np.any([grown] + [np.roll(grown, step, axis) for step in (-1, 1) for axis in (0, 1)], axis=0)
    image[grown & (image[..., 3] == 0)] = (*OUTLINE, 1)
    return image


def portrait(mesh, size=256):
    """A three-quarter view from the front that fills the frame."""
    low, high = mesh.bounds()
    # The flatter the subject, the more it is seen from above.
    pitch = np.interp((high - low)[1] / (high - low).max(), (0.3, 0.9), (38, 16))
    view = mesh.transformed(rotation(pitch, PORTRAIT_YAW).T)
    view = lit(view, to_sun=(0.35, 0.62, -0.7), exposure=1.03)
    rim = (view.normals() @ unit((-0.9, 0.3, 0.25))).clip(0) ** 2 * ~view.glows
    view = Mesh(view.corners, (view.colours + rim[:, None, None] * RIM) ** PORTRAIT_GAMMA, view.glows)
    low, high = view.bounds()
    points = view.corners - (low + high) / 2
    nearness = 1 / (points[..., 2:] + 3 * (high - low).max())
    flat = points[..., :2] * nearness * (1, -1)
    low, high = flat.min(axis=(0, 1)), flat.max(axis=(0, 1))
    full = size * SUPERSAMPLING
    flat = (flat - (low + high) / 2) * 0.92 * full / (high - low).max() + full / 2
    image = fill(view, np.concatenate([flat, nearness], axis=2), full, full, crease=full // 32)
    return downsampled(outlined(image, full // 128))


def over(image, background):
    result = np.ones_like(image)
    result[..., :3] = image[..., :3] * image[..., 3:] + np.asarray(background) * (1 - image[..., 3:])
    return result


def encode_png(image):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    height, width = image.shape[:2]
    rows = np.pad((image * 255).round().astype(np.uint8).reshape(height, -1), ((0, 0), (1, 0)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(rows.tobytes()))
        + chunk(b"IEND", b"")
    )
