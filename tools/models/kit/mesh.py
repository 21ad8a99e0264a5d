"""Coloured triangles in the game's left-handed space: x right, y up, z forward."""

import numpy as np


def rotation(pitch=0, yaw=0, roll=0):
    """Degrees, applied as the engine does: roll, then pitch (nose down), then yaw (z toward x)."""
    angles = np.radians([pitch, yaw, roll])
    (cp, cy, cr), (sp, sy, sr) = np.cos(angles), np.sin(angles)
    about_x = np.array([[1, 0, 0], [0, cp, -sp], [0, sp, cp]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cr, -sr, 0], [sr, cr, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def polar(yaw, radius, y=0.0):
    """The point `radius` from the vertical axis in the direction `yaw`."""
    return (radius * np.sin(np.radians(yaw)), y, radius * np.cos(np.radians(yaw)))


class Mesh:
    """An immutable triangle soup. The outside of triangle abc is where (b - a) x (c - a) points."""

    def __init__(self, corners=(), colours=(), glows=()):
        self.corners = np.asarray(corners, float).reshape(-1, 3, 3)
        self.colours = np.asarray(colours, float).reshape(-1, 3, 3)
        self.glows = np.asarray(glows, bool)

    def __len__(self):
        return len(self.corners)

    def __add__(self, other):
        return join(self, other)

    def __getitem__(self, chosen):
        return Mesh(self.corners[chosen], self.colours[chosen], self.glows[chosen])

    def area_vectors(self):
        a, b, c = self.corners.transpose(1, 0, 2)
        return np.cross(b - a, c - a) / 2

    def normals(self):
        return unit(self.area_vectors())

    def centres(self):
        return self.corners.mean(axis=1)

    def bounds(self):
        return self.corners.min(axis=(0, 1)), self.corners.max(axis=(0, 1))

    def volume(self):
        """Negative for a closed mesh that is inside out."""
        return (self.area_vectors() * self.centres()).sum() / 3

    def flipped(self):
        return Mesh(self.corners[:, ::-1], self.colours[:, ::-1], self.glows)

    def transformed(self, matrix):
        moved = Mesh(self.corners @ matrix.T, self.colours, self.glows)
        return moved.flipped() if np.linalg.det(matrix) < 0 else moved

    def at(self, x=0.0, y=0.0, z=0.0):
        return Mesh(self.corners + (x, y, z), self.colours, self.glows)

    def turned(self, pitch=0, yaw=0, roll=0):
        return self.transformed(rotation(pitch, yaw, roll))

    def scaled(self, *factors):
        """One factor for all axes, or one for each."""
        return self.transformed(np.diag(np.broadcast_to(factors, 3).astype(float)))

    def reflected(self):
        return self.scaled(-1, 1, 1)

    def mirrored(self):
        """This and its twin on the other side."""
        return self + self.reflected()

    def around_y(self, count, start=0):
        return join(*(self.turned(yaw=start + 360 * i / count) for i in range(count)))

    def around_z(self, count, start=0):
        return join(*(self.turned(roll=start + 360 * i / count) for i in range(count)))

    def row(self, count, x=0.0, y=0.0, z=0.0):
        """Copies a step apart, centred on this one."""
        return join(*(self.at(x * i, y * i, z * i) for i in np.arange(count) - (count - 1) / 2))

    def topped(self, paint, steepest=0.6):
        """Repaints the faces that look up: armour on a back, snow on a rock."""
        chosen = (self.normals()[:, 1] > steepest) & ~self.glows
        colours = np.where(chosen[:, None, None], paint.rgb, self.colours)
        return Mesh(self.corners, colours, self.glows | (chosen & paint.glows))

    def faceted(self):
        """Varies the glowing faces a little, since no light will show their shape."""
        light = np.where(self.glows, 0.93 + 0.07 * (self.normals() @ (0.6, 0.7, 0.38)), 1)
        return Mesh(self.corners, self.colours * light[:, None, None], self.glows)

    def grounded(self, height, darkest=0.65):
        """Darkens toward the ground, which stands in for ambient occlusion."""
        light = np.interp(self.corners[..., 1:2], (0, height), (darkest, 1))
        light[self.glows] = 1
        return Mesh(self.corners, self.colours * light, self.glows)

    def above_ground(self):
        """Drops the faces that are buried."""
        buried = (self.corners[..., 1].max(axis=1) < 1e-4) & (self.normals()[:, 1] < 0.99)
        return self[~buried]


def join(*meshes):
    meshes = (Mesh(),) + meshes
    return Mesh(
        np.concatenate([mesh.corners for mesh in meshes]),
        np.concatenate([mesh.colours for mesh in meshes]),
        np.concatenate([mesh.glows for mesh in meshes]),
    )


def painted(triangles, paint):
    count = len(triangles)
    return Mesh(triangles, np.broadcast_to(paint.rgb, (count, 3, 3)), [paint.glows] * count)
