"""A model: a tree of rigid nodes, and the clips that move them."""

from dataclasses import dataclass, field

import numpy as np

from .mesh import Mesh, join

REST = {"translation": (0, 0, 0), "rotation": (0, 0, 0), "scale": (1, 1, 1)}
EASING_STEPS = 3


@dataclass
class Node:
    """`pivot` and `mesh` are in the model's space. Only a node without mesh or children may have a `facing`."""

    name: str
    parent: str | None
    pivot: np.ndarray
    mesh: Mesh
    facing: tuple


@dataclass
class Clip:
    """Keys are a list, evenly spaced, or a dict from a share of the clip's length; they are relative to the rest pose."""

    name: str
    seconds: float
    loop: bool = False
    tracks: dict = field(default_factory=dict)
    events: list = field(default_factory=list)

    def move(self, node, keys):
        return self._track(node, "translation", keys)

    def turn(self, node, keys):
        """Keys are (pitch, yaw, roll)."""
        return self._track(node, "rotation", keys)

    def grow(self, node, keys):
        return self._track(node, "scale", keys)

    def spin(self, node, axis, turns_per_second):
        """Whole turns at an even speed, so that any clip can follow any other."""
        turns = np.sign(turns_per_second) * max(1, round(abs(turns_per_second) * self.seconds))
        shares = np.linspace(0, 1, int(abs(turns)) * 4 + 1)
        self.tracks[node, "rotation"] = shares, np.outer(shares * turns * 360, axis)
        return self

    def event(self, share, name, number=None):
        self.events.append({"time": round(share * self.seconds, 4), "name": name})
        if number is not None:
            self.events[-1]["int"] = number
        return self

    def _track(self, node, path, keys):
        if not isinstance(keys, dict):
            keys = dict(zip(np.linspace(0, 1, max(len(keys), 2)), keys * 2))
        values = np.array([np.broadcast_to(value, 3) for value in keys.values()], float)
        steps = np.arange((len(keys) - 1) * EASING_STEPS + 1) / EASING_STEPS
        within = steps % 1
        eased = np.floor(steps) + within * within * (3 - 2 * within)
        indices = np.arange(len(keys))
        self.tracks[node, path] = (
            np.interp(steps, indices, list(keys)),
            np.stack([np.interp(eased, indices, axis) for axis in values.T], axis=1),
        )
        return self


class Model:
    def __init__(self):
        self.nodes = {}
        self.clips = {}

    def add(self, name, *meshes, parent=None, pivot=None, facing=(0, 0, 0)):
        """Without a pivot the node lies where its parent does."""
        if name in self.nodes:
            raise ValueError(f"two nodes are named {name}")
        if pivot is None:
            pivot = self.nodes[parent].pivot if parent else (0, 0, 0)
        self.nodes[name] = Node(name, parent, np.array(pivot, float), join(*meshes), facing)
        return self

    def muzzles(self, *points, parent=None):
        self.add("Weapons", parent=parent)
        for index, point in enumerate(points):
            self.add(f"Muzzle{index}", parent="Weapons", pivot=point)
        return self

    def clip(self, name, seconds, loop=False):
        self.clips[name] = Clip(name, seconds, loop)
        return self.clips[name]

    def mesh(self):
        """Everything in one piece, at rest."""
        return join(*(node.mesh for node in self.nodes.values()))

    def offset(self, node):
        return node.pivot - (self.nodes[node.parent].pivot if node.parent else 0)

    def scaled(self, factor):
        """Resizes in place; no node is left with a scale."""
        for node in self.nodes.values():
            node.pivot, node.mesh = node.pivot * factor, node.mesh.scaled(factor)
        for clip in self.clips.values():
            for (node, path), (shares, values) in clip.tracks.items():
                if path == "translation":
                    clip.tracks[node, path] = shares, values * factor
        return self

    def complete_tracks(self, clip):
        """The clip's tracks, and the rest pose for whatever only other clips move, so that no pose is left behind."""
        moved = sorted({target for other in self.clips.values() for target in other.tracks})
        return {
            (node, path): clip.tracks.get((node, path), (np.array([0.0, 1.0]), np.array([REST[path]] * 2, float)))
            for node, path in moved
        }


def still(*meshes):
    """A model of one piece."""
    return Model().add("Body", *meshes)
