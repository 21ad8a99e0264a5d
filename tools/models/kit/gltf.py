"""Writes a model as binary glTF. That format is right-handed, so x is negated here, and again by the loader."""

import json
import struct

import numpy as np

FLOAT, UNSIGNED_SHORT = 5126, 5123
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
NEGATE_X = np.array([-1, 1, 1])
MATERIALS = [
    {"name": "Lit", "pbrMetallicRoughness": {"metallicFactor": 0}},
    {"name": "Glow", "pbrMetallicRoughness": {"metallicFactor": 0}, "extensions": {"KHR_materials_unlit": {}}},
]


def linear(srgb):
    """glTF keeps vertex colours as amounts of light."""
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def quaternions(angles):
    """Rows of the game's (pitch, yaw, roll) as glTF's (x, y, z, w)."""
    half = np.radians(np.asarray(angles, float)).T / 2
    (cp, cy, cr), (sp, sy, sr) = np.cos(half), np.sin(half)
    return np.stack(
        [
            cy * sp * cr + sy * cp * sr,
            cy * sp * sr - sy * cp * cr,
            sy * sp * cr - cy * cp * sr,
            cy * cp * cr + sy * sp * sr,
        ],
        axis=-1,
    )


class _Writer:
    def __init__(self, model):
        self.model = model
        self.index_of = {name: index for index, name in enumerate(model.nodes)}
        self.data = bytearray()
        self.views, self.accessors, self.meshes = [], [], []

    def accessor(self, values, component=FLOAT, target=None):
        values = np.ascontiguousarray(values, "<f4" if component == FLOAT else "<u2").reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": values.nbytes}
        self.views.append(view | ({"target": target} if target else {}))
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        self.accessors.append(
            {
                "bufferView": len(self.views) - 1,
                "componentType": component,
                "count": len(values),
                "type": {1: "SCALAR", 3: "VEC3", 4: "VEC4"}[values.shape[1]],
                "min": values.min(axis=0).tolist(),
                "max": values.max(axis=0).tolist(),
            }
        )
        return len(self.accessors) - 1

    def primitive(self, mesh, material):
        normals = np.repeat(mesh.normals()[:, None], 3, axis=1)
        corners = np.concatenate([mesh.corners, normals, linear(mesh.colours.clip(0, 1))], axis=2).reshape(-1, 9)
        vertices, indices = np.unique(corners.round(4) + 0.0, axis=0, return_inverse=True)
        attributes = {
            name: self.accessor(values, target=VERTEX_BUFFER)
            for name, values in zip(("POSITION", "NORMAL", "COLOR_0"), np.hsplit(vertices, 3))
        }
        return {
            "attributes": attributes,
            "material": material,
            "indices": self.accessor(indices, UNSIGNED_SHORT, INDEX_BUFFER),
        }

    def node(self, node):
        entry = {"name": node.name, "translation": (self.model.offset(node) * NEGATE_X).round(4).tolist()}
        if any(node.facing):
            entry["rotation"] = quaternions(node.facing).tolist()
        if children := self.children(node.name):
            entry["children"] = children
        if len(node.mesh):
            mesh = node.mesh.at(*-node.pivot).reflected()
            parts = enumerate((mesh[~mesh.glows], mesh[mesh.glows]))
            entry["mesh"] = len(self.meshes)
            self.meshes.append(
                {
                    "name": node.name,
                    "primitives": [self.primitive(part, material) for material, part in parts if len(part)],
                }
            )
        return entry

    def children(self, parent):
        return [self.index_of[name] for name, node in self.model.nodes.items() if node.parent == parent]

    def animation(self, clip):
        samplers, channels = [], []
        for (name, path), (shares, values) in self.model.complete_tracks(clip).items():
            if path == "translation":
                values = (values + self.model.offset(self.model.nodes[name])) * NEGATE_X
            elif path == "rotation":
                values = quaternions(values)
            channels.append({"sampler": len(samplers), "target": {"node": self.index_of[name], "path": path}})
            samplers.append({"input": self.accessor(shares * clip.seconds), "output": self.accessor(values)})
        return {
            "name": clip.name,
            "samplers": samplers,
            "channels": channels,
            "extras": {"loop": clip.loop, "events": clip.events},
        }

    def document(self):
        nodes = [self.node(node) for node in self.model.nodes.values()]
        animations = [self.animation(clip) for clip in self.model.clips.values()]
        document = {
            "asset": {"version": "2.0"},
            "extensionsUsed": ["KHR_materials_unlit"],
            "scene": 0,
            "scenes": [{"nodes": self.children(None)}],
            "nodes": nodes,
            "meshes": self.meshes,
            "materials": MATERIALS,
            "accessors": self.accessors,
            "bufferViews": self.views,
            "buffers": [{"byteLength": len(self.data)}],
        }
        return document | ({"animations": animations} if animations else {})


def encode(model):
    writer = _Writer(model)
    text = json.dumps(writer.document(), separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = (
        struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(writer.data), b"BIN\0") + writer.data
    )
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
