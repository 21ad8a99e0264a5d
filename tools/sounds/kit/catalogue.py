"""The list of everything to build: for each name, a function that answers the finished samples."""

from .mastering import mastered_music, mastered_sound

SOUNDS = {}
MUSIC = {}


def sound(level):
    """Enters a recipe under the name of its function."""

    def enter(recipe):
        SOUNDS[recipe.__name__] = lambda: mastered_sound(recipe(), level)
        return recipe

    return enter


def music(recipe):
    """Enters a function that answers a Song."""
    MUSIC[recipe.__name__] = lambda: mastered_music(recipe().render())
    return recipe
