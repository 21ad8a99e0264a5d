# The system libraries, grouped by who may use them. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 fontconfig tinygltf bullet yaml-cpp pugixml libcurl sqlite3 libcrypto
  fmt spdlog)
add_library(engine_libraries INTERFACE)
# Recast ships neither a CMake nor a pkg-config file.
target_link_libraries(engine_libraries INTERFACE PkgConfig::Engine Recast Detour DetourCrowd Threads::Threads)

# The game reaches every library through the engine.
add_library(game_libraries INTERFACE)

pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libcrypto yaml-cpp fmt spdlog)
add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE PkgConfig::Server Threads::Threads)
