"""Reads the generated glTF back and checks what the game relies on."""

import json
import re
import struct
import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).parents[2]
sys.path.insert(0, str(ROOT / "tools" / "models"))

import recipes  # Fills the catalogue.
from kit import gltf
from kit.catalogue import MODELS, PORTRAITS
from kit.mesh import rotation
from kit.model import Model
from kit.palette import WHITE
from kit.shapes import block


class Document:
    def __init__(self, model):
        data = gltf.encode(model)
        (length,) = struct.unpack_from("<I", data, 12)
        self.json = json.loads(data[20 : 20 + length])
        self.buffer = data[28 + length :]

    def values(self, index):
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        data = self.buffer[view["byteOffset"] :][: view["byteLength"]]
        return np.frombuffer(data, "<f4" if accessor["componentType"] == gltf.FLOAT else "<u2").reshape(
            accessor["count"], -1
        )


def rotated(point, quaternion):
    axis, w = quaternion[:3], quaternion[3]
    return point + 2 * np.cross(axis, np.cross(axis, point) + w * point)


class ModelsTest(unittest.TestCase):
    def test_a_file_is_the_mirror_image_of_its_recipe_and_faces_outward(self):
        model = Model().add("Arm", block(2, 2, 2, WHITE).at(3, 0, 0), pivot=(1, 0, 0))
        model.clip("Wave", 1).turn("Arm", [0, (20, 50, 70)]).move("Arm", [0, (2, 0, 0)])
        document = Document(model)
        primitive = document.json["meshes"][0]["primitives"][0]
        corners = document.values(primitive["attributes"]["POSITION"])[
            document.values(primitive["indices"]).reshape(-1, 3)
        ]
        self.assertAlmostEqual(np.linalg.det(corners).sum() / 6, 8, places=4)

        turn, move = (document.values(sampler["output"])[-1] for sampler in document.json["animations"][0]["samplers"])
        expected = rotation(20, 50, 70) @ (2, 0, 0) + (3, 0, 0)
        np.testing.assert_allclose((rotated(corners.mean(axis=(0, 1)), turn) + move) * (-1, 1, 1), expected, atol=1e-5)

    def test_every_unit_has_the_rig_that_its_roster_row_asks_for(self):
        roster = (ROOT / "docs" / "roster.md").read_text()
        rows = re.findall(r"\| ((?:turret|hero|monster|boss|ally)_\w+) \|.*?\| (\d: [^|]+|none) ?\|", roster)
        self.assertTrue(rows)
        for name, weapons in rows:
            with self.subTest(name):
                model = MODELS[name]()
                kinds = re.findall(r"(?<= )\d(?:/\d+)?", weapons)
                self.assertIn(name, PORTRAITS)
                self.assertEqual(sum(node.parent == "Weapons" for node in model.nodes.values()), len(kinds))
                self.assertEqual("SkillWeapons" in model.nodes, "skill" in weapons)
                if "4" in kinds:
                    self.assertIn("MeleeHit", [event["name"] for event in model.clips["Fire"].events])
                tracks = {target for clip in model.clips.values() for target in clip.tracks}
                self.assertFalse(tracks & {(node, "rotation") for node in ("Yaw", "Pitch", "RotateRoot")})


if __name__ == "__main__":
    unittest.main()
