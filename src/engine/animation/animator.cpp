/*
 * Picks the clip to play by testing a controller's rules, in their written order, against integer
 * parameters. OnCreated keeps the rules that lead to a clip of this rig, and the setters write
 * values through FindParameter. Before a step, and when a clip ends within one, ClipPlayer calls
 * ChooseClip, which enters the target of the first rule that applies and need not wait. Triggers
 * are ordinary parameters that are zeroed once used.
 */
#include "engine/animation/animator.h"

#include <algorithm>

namespace engine {
namespace {

const Registered<Animator> kTypes;

}  // namespace

void Animator::SetInteger(std::string_view name, int value) {
  if (int* parameter = FindParameter(name)) *parameter = value;
}

int Animator::GetInteger(std::string_view name) {
  const int* parameter = FindParameter(name);
  return parameter ? *parameter : 0;
}

void Animator::Describe(Type<Animator>& type) {
  type.Base<ClipPlayer>();
  type.Field("Controller", &Animator::m_Controller);
  type.Field("Start", &Animator::m_Start);
}

void Animator::OnCreated() {
  // Bound before the controller is looked at, so that an animator without one can still play clips
  // by name.
  const Rig& rig = BoundRig();
  if (!m_Controller) return;
  m_Values.resize(m_Controller->Parameters().size());
  for (const Rule& rule : m_Controller->Rules()) {
    // For targets [run, walk] and a rig that only has walk, the rule leads to walk. A rule with no
    // known target is dropped.
    const auto to = std::ranges::find_if(rule.To, [&](const auto& name) { return rig.Find(name) != Rig::kNoClip; });
    if (to != rule.To.end()) m_Transitions.push_back({&rule, rig.Find(*to)});
  }
}

void Animator::OnEnabled() {
  ClipPlayer::OnEnabled();
  // A clip that is already playing is kept: another component may have called Play first.
  if (m_Start.empty() || Current().Source || Play(m_Start)) return;
  Log::Error("{0} has no clip {1} to start with", Owner()->Path(), m_Start);
}

void Animator::OnDisabled() {
  ClipPlayer::OnDisabled();
  for (const Transition& transition : m_Transitions) {
    if (transition.Source->Trigger) m_Values[*transition.Source->Trigger] = 0;
  }
}

void Animator::ChooseClip() {
  for (const auto& [rule, to] : m_Transitions) {
    if (!Applies(*rule)) continue;
    // The clip this rule wants is playing already. Returning keeps it from restarting on each step
    // and keeps later rules from taking over. A triggered rule does restart its own clip.
    if (!rule->Trigger && to == Current().Index) return;
    // A waiting rule keeps its trigger set for a later step, and the rules after it still get
    // their turn.
    if (MustWait(*rule)) continue;
    if (rule->Trigger) m_Values[*rule->Trigger] = 0;
    return Enter(to, rule->Fade);
  }
}

int* Animator::FindParameter(std::string_view name) {
  if (!m_Controller) return nullptr;
  const std::vector<std::string>& names = m_Controller->Parameters();
  m_Values.resize(names.size());  // Another component's creation hook may get here first.
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? nullptr : &m_Values[found - names.begin()];
}

bool Animator::Applies(const Rule& rule) const {
  if (rule.Trigger && m_Values[*rule.Trigger] == 0) return false;
  for (const AnimatorController::Condition& condition : rule.Conditions) {
    if (!condition.HoldsFor(m_Values[condition.Parameter])) return false;
  }
  return rule.From.empty() || std::ranges::find(rule.From, CurrentClip()) != rule.From.end();
}

/// A clip that plays once is let run to its end. A trigger cuts it short, but not before its first event: a swing that
/// was always restarted would never land.
bool Animator::MustWait(const Rule& rule) const {
  if (rule.Interrupts || !Current().IsMidway()) return false;
  return !rule.Trigger || (Current().NextEvent == 0 && !Current().Source->Events.empty());
}

}  // namespace engine
