/// Builds Data trees from the JSON and YAML libraries' events.
#include <yaml-cpp/yaml.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/data.h"
#include "engine/base/text.h"

namespace engine {
namespace {

/// Walks over a tree recurse, so hostile input must not choose how deep they go.
constexpr std::size_t kDeepestNesting = 64;

/// Every value points at its document's name, so names are kept for good.
const std::string* Intern(std::string_view source) {
  static std::mutex mutex;
  // Never destroyed, so values that outlive main's end can still name their source. A set's nodes
  // do not move, so earlier pointers survive later insertions.
  static auto& names = *new std::set<std::string>;
  const std::lock_guard lock(mutex);
  return source.empty() ? nullptr : &*names.emplace(source).first;
}

[[noreturn]] void FailAt(const std::string* source, int line, std::string_view problem) {
  Data place;
  place.SetPlace(source, line);
  place.Fail(problem);
}

// Turns the parser's events into a tree with a stack of open containers. Put hands a finished
// value to the innermost one, or makes it the Result when none is open. For {"a":[1]} the list is
// opened inside the map, takes 1, and on closing is appended to the map under "a".
class JsonBuilder : public nlohmann::json::json_sax_t {
 public:
  explicit JsonBuilder(const std::string* source) : m_Source(source) {}

  Data Result;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(Data(value)); }
  bool number_integer(number_integer_t value) override { return Put(Data(value)); }
  // Kept as text because a number above the signed 64-bit range would not fit the integer
  // constructor.
  bool number_unsigned(number_unsigned_t value) override { return Put({Data::Kind::Number, std::to_string(value)}); }
  bool number_float(number_float_t, const string_t& text) override { return Put({Data::Kind::Number, text}); }
  bool string(string_t& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Data::Map()); }
  bool start_array(std::size_t) override { return Open(Data::List()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    // The name waits here until its value is complete. A nested container has a Key of its own and
    // cannot overwrite it.
    m_Open.back().Key = std::move(name);
    return true;
  }

  // The library's own message quotes the text, which may be a reply that holds a secret.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    FailAt(m_Source, 0, Format("malformed JSON at byte {0}", position));
  }

 private:
  struct Container {
    Data Value;
    std::string Key;
  };

  bool Open(Data container) {
    // 64 containers may be open at once; the 65th is refused.
    if (m_Open.size() == kDeepestNesting) FailAt(m_Source, 0, "nested too deeply");
    m_Open.push_back({std::move(container), {}});
    return true;
  }

  bool Close() {
    Data closed = std::move(m_Open.back().Value);
    // Popped before Put, so that the value lands in the parent and not in itself.
    m_Open.pop_back();
    return Put(std::move(closed));
  }

  bool Put(Data value) {
    value.SetPlace(m_Source, 0);
    if (m_Open.empty()) {
      Result = std::move(value);
    } else {
      // In an array the key is still empty.
      m_Open.back().Value.Append(m_Open.back().Key, std::move(value));
    }
    return true;
  }

  const std::string* m_Source;
  std::vector<Container> m_Open;
};

Data FromYaml(const YAML::Node& node, const std::string* source, int line, std::size_t depth) {
  if (depth > kDeepestNesting) FailAt(source, line, "nested too deeply");
  // YAML scalars all become Text, even 5 or true. The typed getters still parse them, but ToJson
  // writes them quoted.
  Data data = node.IsMap() ? Data::Map() : node.IsSequence() ? Data::List() : node.IsScalar() ? node.Scalar() : Data();
  data.SetPlace(source, line);
  for (const auto& child : node) {
    if (node.IsSequence()) {
      data.Add(FromYaml(child, source, child.Mark().line + 1, depth + 1));
      continue;
    }
    const std::string& key = child.first.Scalar();
    // The library counts lines from 0. A map's value takes the line of its key, so an error points
    // at the entry's start even when the value begins further down.
    const int keyLine = child.first.Mark().line + 1;
    if (data.Has(key)) FailAt(source, keyLine, Format("'{0}' is given twice", key));
    data.Append(key, FromYaml(child.second, source, keyLine, depth + 1));
  }
  return data;
}

}  // namespace

Data Data::ParseJson(std::string_view text, std::string_view source) {
  JsonBuilder builder(Intern(source));
  // The returned flag is not needed, since malformed text has already thrown from parse_error.
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.Result);
}

Data Data::ParseYaml(std::string_view text, std::string_view source) {
  const std::string* name = Intern(source);
  try {
    const YAML::Node root = YAML::Load(std::string(text));
    return FromYaml(root, name, root.Mark().line + 1, 0);
  } catch (const YAML::Exception& error) {
    // An error without a position has line -1, which becomes 0 and drops out of the message. A
    // DataError from FromYaml is no YAML::Exception and passes through unchanged.
    FailAt(name, error.mark.line + 1, error.msg);
  }
}

}  // namespace engine
