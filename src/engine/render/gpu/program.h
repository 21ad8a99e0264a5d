/// Shader programs, compiled on first use from the files in the "shaders" folder of the assets.
#pragma once

#include <glm/mat4x4.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/render/gpu/device.h"

namespace engine::gpu {

/// One file holds both stages, told apart by `VERTEX` and `FRAGMENT`. Plain uniforms are all `vec4` or `mat4`.
class Program {
 public:
  /// A uniform that materials fill, declared as `uniform vec4 _Name;  // = 1 1 1 1`.
  struct Property {
    std::string Name;
    glm::vec4 Default{0};
  };

  /// Throws with the compiler's message.
  Program(const std::string& source, const std::vector<std::string>& keywords);

  const std::vector<Property>& Properties() const { return m_Properties; }
  void Use() const;
  void Set(const char* name, const glm::vec4& value) const;
  void Set(const char* name, const glm::mat4& value) const;
  void Set(const char* name, const Image& image, int unit = 0) const;

 private:
  Name m_Name;
  std::vector<Property> m_Properties;
};

class ProgramCache {
 public:
  /// Makes the shader current, compiled with each keyword defined.
  const Program& Use(const std::string& shader, const std::vector<std::string>& keywords = {});

 private:
  std::map<std::pair<std::string, std::vector<std::string>>, Program> m_Programs;
};

}  // namespace engine::gpu
