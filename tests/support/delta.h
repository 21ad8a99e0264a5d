/// Deltas made by an independent encoder.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temporary_folder.h"

namespace support {

/// A plain RFC 3284 delta, with a window for every 16 KiB of the target.
inline std::string MakeDelta(const std::string& source, const std::string& target) {
  const TemporaryFolder folder;
  std::ofstream(folder / "source", std::ios::binary) << source;
  std::ofstream(folder / "target", std::ios::binary) << target;
  const std::string command =
      "cd '" + folder.Path().string() + "' && xdelta3 -e -S none -A -n -W 16384 -s source target delta";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("xdelta3 failed");
  std::ostringstream delta;
  delta << std::ifstream(folder / "delta", std::ios::binary).rdbuf();
  return delta.str();
}

}  // namespace support
