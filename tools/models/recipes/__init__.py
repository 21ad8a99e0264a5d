"""Importing this package enters every recipe in the catalogue."""

from . import base, bosses, effects, fliers, infantry, items, maps, monsters, props, turrets, vehicles  # noqa: F401
