/*
 * Turns a shader's text into a linked GL program and keeps it for later use. The cache looks a
 * shader up by name and keywords; on a miss it pastes in the includes, scans the text for material
 * properties, compiles it once for each stage and links the two. Uniforms go to the current
 * program, so callers fetch theirs from the cache before they set any.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace engine::gpu {
namespace {

void Check(GLuint object, GLenum status, decltype(glGetShaderiv)* query, decltype(glGetShaderInfoLog)* readLog) {
  GLint succeeded = GL_FALSE;
  query(object, status, &succeeded);
  if (succeeded) return;
  char message[2048] = "";
  readLog(object, sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("unusable shader: {}", message));
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::vector<std::string>& keywords) {
  // GLSL wants `#version` ahead of everything else, so the defines follow it and the file itself
  // must not have one.
  std::string text = "#version 300 es\nprecision highp float;\n";
  text +=
      stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n";
  for (const std::string& keyword : keywords) text += fmt::format("#define {}\n", keyword);
  text += source;

  const Name shader(glCreateShader(stage), [](int, const unsigned* name) { glDeleteShader(*name); });
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  // The program keeps the shader alive from here; the deletion when `shader` goes out of scope
  // only marks it.
  glAttachShader(program, shader);
}

// Works on the text before it is preprocessed, so a property inside an `#if` counts whatever the
// keywords. `uniform vec4 _Tint;  // = 1 0.5 0 1` gives the name `_Tint` and the default (1, 0.5,
// 0, 1).
std::vector<Program::Property> DeclaredProperties(const std::string& source) {
  constexpr std::string_view kDeclaration = "uniform vec4 ";
  std::vector<Program::Property> properties;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kDeclaration) || line[kDeclaration.size()] != '_') continue;
    auto& [name, value] = properties.emplace_back();
    name = line.substr(kDeclaration.size(), line.find(';') - kDeclaration.size());
    // Without an `=`, `find` gives npos and npos + 1 wraps to 0, so parsing starts at the word
    // "uniform", fails, and the default is zero.
    std::istringstream(line.substr(line.find('=') + 1)) >> value.x >> value.y >> value.z >> value.w;
  }
  return properties;
}

std::string ReadWithIncludes(const std::string& shader) {
  constexpr std::string_view kInclude = "#include \"";
  const std::optional<std::string> text = Assets::ReadText("shaders", shader);
  if (!text) throw std::runtime_error(fmt::format("no such shader: {}", shader));
  std::istringstream lines(*text);
  std::string source;
  for (std::string line; std::getline(lines, line);) {
    const bool isInclude = line.starts_with(kInclude);
    source += isInclude ? ReadWithIncludes(line.substr(kInclude.size(), line.find('.') - kInclude.size())) : line + '\n';
  }
  return source;
}

}  // namespace

Program::Program(const std::string& source, const std::vector<std::string>& keywords)
    : m_Name(glCreateProgram(), [](int, const unsigned* name) { glDeleteProgram(*name); }),
      m_Properties(DeclaredProperties(source)) {
  AttachStage(m_Name, GL_VERTEX_SHADER, source, keywords);
  AttachStage(m_Name, GL_FRAGMENT_SHADER, source, keywords);
  glLinkProgram(m_Name);
  Check(m_Name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  const GLuint block = glGetUniformBlockIndex(m_Name, "Scene");
  // GLSL ES 3.00 cannot state the binding in the shader, so it is set here; a program without the
  // block is left alone.
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(m_Name, block, SceneBlock::kBinding);
}

void Program::Use() const { glUseProgram(m_Name); }

void Program::Set(const char* name, const glm::vec4& value) const {
  // GL ignores location -1, so a uniform that the keywords compiled out can be set all the same.
  glUniform4fv(glGetUniformLocation(m_Name, name), 1, &value.x);
}

void Program::Set(const char* name, const glm::mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(m_Name, name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* name, const Image& image, int unit) const {
  image.Bind(unit);
  glUniform1i(glGetUniformLocation(m_Name, name), unit);
}

const Program& ProgramCache::Use(const std::string& shader, const std::vector<std::string>& keywords) {
  const std::pair key(shader, keywords);
  auto found = m_Programs.find(key);
  // A failed build throws before anything is stored, so the next call tries again. Map entries
  // stay put, so references handed out earlier hold.
  if (found == m_Programs.end())
    found = m_Programs.try_emplace(key, ReadWithIncludes(shader), keywords).first;
  found->second.Use();
  return found->second;
}

}  // namespace engine::gpu
