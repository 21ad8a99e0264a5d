"""Importing this package enters every recipe in the catalogue."""

from . import base, maps, props  # noqa: F401
