/// The rules by which an animator chooses its clip. docs/simulation.md shows how they are written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {

class AnimatorController : public Asset {
 public:
  static constexpr std::string_view kKind = "animators";

  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater };

    int Parameter = 0;
    Test Compares = Test::Equal;
    int Value = 0;

    bool HoldsFor(int value) const;
  };

  struct Rule {
    std::vector<std::string> From;  ///< Empty for any state.
    std::vector<std::string> To;    ///< The first of these that the animator has.
    std::optional<int> Trigger;
    std::vector<Condition> Conditions;
    float Fade = 0.1f;
    bool Interrupts = false;
  };

  explicit AnimatorController(const AssetFile& file);
  explicit AnimatorController(const Data& rules);

  const std::vector<Rule>& Rules() const { return m_Rules; }
  /// Integers, booleans and triggers alike, in the order in which rules number them.
  const std::vector<std::string>& Parameters() const { return m_Parameters; }

 private:
  Rule ReadRule(const Data& data);
  Condition ReadCondition(const Data& data);
  int NumberOf(const std::string& parameter);

  std::vector<Rule> m_Rules;
  std::vector<std::string> m_Parameters;
};

/// The name of a file under animators/, or a list of rules.
template <>
struct Codec<std::shared_ptr<const AnimatorController>> {
  static void Read(const Data& data, std::shared_ptr<const AnimatorController>& controller, const Reader& reader);
};

}  // namespace engine
