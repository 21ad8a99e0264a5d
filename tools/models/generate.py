"""Builds every model and portrait: generate.py OUT writes OUT/models/*.glb and OUT/sprites/portraits/icon_*.png."""

import argparse
import os
from pathlib import Path

# The matrices are tiny, and threads would only wait for one another.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

import recipes  # Fills the catalogue.
from kit import catalogue, gltf, raster


def write(path, data):
    """Leaves an unchanged file alone, so that nothing downstream is rebuilt."""
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    out = parser.parse_args().out
    for name, recipe in catalogue.MODELS.items():
        write(out / "models" / f"{name}.glb", gltf.encode(recipe()))
    for name, subject in catalogue.PORTRAITS.items():
        write(out / "sprites" / "portraits" / f"icon_{name}.png", raster.encode_png(raster.portrait(subject())))


if __name__ == "__main__":
    main()
