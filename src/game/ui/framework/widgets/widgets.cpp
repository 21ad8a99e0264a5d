/*
 * Plays sprite frames on a timer and flies a coin effect between two points. In SpriteAnimator,
 * Rewind resets the state for starting and stopping alike, and OnUpdate advances it. ShowFlyEffect
 * creates the coin and starts Fly, which moves it by elapsed time and then shows the arrival
 * effect.
 */
#include "game/ui/framework/widgets/widgets.h"

#include "engine/assets/template.h"
#include "engine/ui/sprite.h"
#include "game/core/assets/resources_loader.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/widgets/blur.h"

namespace game {
namespace {

const Registered<SpriteAnimator, EmptyRaycast, Blur, UIEffectManager> kTypes;

// Gives null for anything but coins, while there are no layers, or if nothing was instantiated, so
// a caller that uses the result must check it.
Handle<SceneObject> ShowCoinEffect(std::string_view name, AwardType resourceType, Vector3 position) {
  const std::vector<Handle<SceneObject>>& layers = UIManager::Instance()->UIParents;
  if (resourceType != AwardType::Coin || layers.empty()) return nullptr;
  const Handle<SceneObject> effect = Instantiate(name, layers.back());
  if (!effect) return nullptr;
  effect->SetPosition(position);
  ResourcesLoader::SetParticle(effect);
  return effect;
}

}  // namespace

void SpriteAnimator::Describe(Type<SpriteAnimator>& type) {
  type.Field("PlayAwake", &SpriteAnimator::PlayAwake);
  type.Field("Frames", &SpriteAnimator::Frames);
  type.Field("Speed", &SpriteAnimator::Speed);
  type.Field("ActionFrame", &SpriteAnimator::ActionFrame);
}

void SpriteAnimator::Rewind(bool run) {
  m_Ticked = 0;
  m_Time = 0;
  m_DoAnim = run;
  ShowFrame();
}

void SpriteAnimator::OnUpdate() {
  // Time adds up only while playing with frames present, as the earlier tests cut the expression
  // short. At a Speed of 0.05, updates of 0.02 seconds change the frame on the third.
  if (!m_DoAnim || Frames.empty() || (m_Time += Time::Delta()) <= Speed) return;
  m_Time = 0;
  m_Ticked = (m_Ticked + 1) % static_cast<int>(Frames.size());
  // Listeners run while the previous sprite is still set. The default ActionFrame of -1 matches no
  // frame.
  if (m_Ticked == ActionFrame) FrameEvent();
  ShowFrame();
}

void SpriteAnimator::ShowFrame() const {
  // The check covers an empty list, for which Rewind still calls this.
  if (m_Ticked < std::ssize(Frames)) GetComponent<Image>()->SetSprite(Frames[m_Ticked]);
}

void UIEffectManager::ShowFlyEffect(AwardType resourceType, Vector3 start, Vector3 end) {
  const Handle<SceneObject> effect = ShowCoinEffect("UI_Effect_Fly_Coin", resourceType, start);
  if (effect) Start(Fly(effect, resourceType, start, end));
}

void UIEffectManager::ShowFlyEndEffect(AwardType resourceType, Vector3 position) {
  ShowCoinEffect("UI_Effect_Fly_Coin_Finish", resourceType, position);
}

Routine UIEffectManager::Fly(Handle<SceneObject> effect, AwardType resourceType, Vector3 start, Vector3 end) {
  constexpr float kSpeed = 3, kArrived = 0.97f, kStepSeconds = 0.01f;
  const double startTime = Time::Now();
  const float distance = Distance(start, end);
  for (float progress = 0; progress < kArrived;) {
    // A distance of 6 at speed 3 takes 2 seconds, so progress is 0.5 after one. Equal points count
    // as arrived, which avoids dividing by zero.
    progress = distance > 0 ? static_cast<float>(Time::Now() - startTime) * kSpeed / distance : 1;
    effect->SetPosition(Lerp(start, end, progress));
    co_await Seconds(kStepSeconds);
  }
  ShowFlyEndEffect(resourceType, end);
}

}  // namespace game
