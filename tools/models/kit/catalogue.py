"""The list of everything to build. Recipes enter themselves under the name of their function."""

MODELS = {}
PORTRAITS = {}


def model(recipe):
    MODELS[recipe.__name__] = recipe
    return recipe


def pictured(recipe):
    """A model that screens also show."""
    PORTRAITS[recipe.__name__] = lambda: recipe().mesh()
    return model(recipe)
