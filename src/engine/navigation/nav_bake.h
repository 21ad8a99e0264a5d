/// Turns triangles into the tiles of a navigation mesh.
#pragma once

#include <memory>
#include <span>

#include "engine/navigation/nav_settings.h"
#include "engine/physics/geometry.h"

class dtNavMesh;

namespace engine {

/// Throws when there is no ground, or too much for the cell size.
std::unique_ptr<dtNavMesh> BakeNavMesh(std::span<const geometry::Triangle> ground, const NavSettings& settings);

}  // namespace engine
