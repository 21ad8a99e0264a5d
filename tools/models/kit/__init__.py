"""Shapes, rigs, clips, the glTF writer and the rasteriser that all recipes share."""
