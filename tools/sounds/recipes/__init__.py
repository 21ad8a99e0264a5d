"""Importing this package enters every recipe in the catalogue."""

from . import battle, interface, songs  # noqa: F401
