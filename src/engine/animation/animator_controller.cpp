/*
 * Reads an animator's rules from YAML and numbers the parameters they mention. The order of the
 * rules is kept, because the Animator takes the first that fits. Parameters are not declared
 * anywhere: NumberOf gives out the next index at the first mention, under 'on' or 'when', and each
 * Animator holds its own values at those indexes. A controller therefore carries no playing state,
 * and several animators can share one.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
namespace {

/// In the order of `Condition::Test`.
constexpr std::array<std::string_view, 4> kComparisons{"==", "!=", "<", ">"};

// Treats a lone scalar as a list of one, so 'to: run' and 'to: [run]' read alike. The span points
// into `data`, which has to outlive it.
std::span<const Data> OneOrMany(const Data& data) { return data.IsScalar() ? std::span(&data, 1) : data.Items(); }

std::vector<std::string> ReadNames(const Data& data) {
  std::vector<std::string> names;
  for (const Data& name : OneOrMany(data)) names.push_back(name.AsText());
  return names;
}

// Truth values are tried first and become 1 or 0, so 'Open == true' compares with the 1 that
// SetBool stores.
std::optional<int> ParseValue(std::string_view text) {
  const std::optional<bool> truth = Parse<bool>(text);
  return truth ? static_cast<int>(*truth) : Parse<int>(text);
}

}  // namespace

bool AnimatorController::Condition::HoldsFor(int value) const {
  switch (Compares) {
    case Test::Equal:
      return value == Value;
    case Test::NotEqual:
      return value != Value;
    case Test::Less:
      return value < Value;
    case Test::Greater:
      return value > Value;
  }
  return false;
}

AnimatorController::AnimatorController(const AssetFile& file) : AnimatorController(file.ReadYaml()) {}

AnimatorController::AnimatorController(const Data& rules) {
  for (const Data& rule : rules.Items()) m_Rules.push_back(ReadRule(rule));
}

AnimatorController::Rule AnimatorController::ReadRule(const Data& data) {
  Rule rule;
  for (const Data& entry : data.Entries()) {
    if (entry.Key() == "from") {
      rule.From = ReadNames(entry);
    } else if (entry.Key() == "to") {
      rule.To = ReadNames(entry);
    } else if (entry.Key() == "on") {
      rule.Trigger = NumberOf(entry.AsText());
    } else if (entry.Key() == "when") {
      for (const Data& condition : OneOrMany(entry)) rule.Conditions.push_back(ReadCondition(condition));
    } else if (entry.Key() == "fade") {
      rule.Fade = entry.AsFloat();
    } else if (entry.Key() == "interrupt") {
      rule.Interrupts = entry.AsBool();
    } else {
      entry.Fail(Format("a rule has no key '{0}'", entry.Key()));
    }
  }
  // A missing 'from' means any state, but without a target there would be nothing to enter.
  if (rule.To.empty()) data.Fail("a rule needs 'to'");
  return rule;
}

// 'Speed > 3' splits into three words. '>' stands at index 3 of kComparisons and is cast to
// Test::Greater, so the table and the enum must keep the same order. 'Speed>3' is a single word
// and is rejected. The parameter is numbered only once the other two words are understood.
AnimatorController::Condition AnimatorController::ReadCondition(const Data& data) {
  const std::vector<std::string> words = Split(data.AsText(), ' ');
  if (words.size() == 3) {
    const auto comparison = std::ranges::find(kComparisons, words[1]);
    const std::optional<int> value = ParseValue(words[2]);
    if (comparison != kComparisons.end() && value) {
      return {NumberOf(words[0]), static_cast<Condition::Test>(comparison - kComparisons.begin()), *value};
    }
  }
  data.Fail("a condition reads like 'State == 2' or 'Open == true'");
}

// Mentions of State, Open and State again give 0, 1 and 0. For a new name the search ends at the
// old size, which is the index that push_back then fills.
int AnimatorController::NumberOf(const std::string& parameter) {
  const auto number = std::ranges::find(m_Parameters, parameter) - m_Parameters.begin();
  if (number == std::ssize(m_Parameters)) m_Parameters.push_back(parameter);
  return static_cast<int>(number);
}

void Codec<std::shared_ptr<const AnimatorController>>::Read(const Data& data,
                                                            std::shared_ptr<const AnimatorController>& controller,
                                                            const Reader& reader) {
  // A list becomes a controller of this animator's own. Other data goes to the codec of the
  // non-const pointer; asking for the const one would call this function again.
  controller = data.IsList() ? std::make_shared<AnimatorController>(data)
                             : FromData<std::shared_ptr<AnimatorController>>(data, reader);
}

}  // namespace engine
