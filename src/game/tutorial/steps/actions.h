/// What a step of a guide does when it fires.
#pragma once

#include "game/config/progress/guide.h"
#include "game/core/prelude.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

enum class GestureType { None, RotateCamera, ReleaseSkill };

namespace ZV {

class Action : public Object {
 public:
  using RecordPtr = std::shared_ptr<JsonClass::Action>;
  using TriggerPtr = std::shared_ptr<JsonClass::Trigger>;

  /// Each kind has its own moment for running it.
  std::shared_ptr<Action> CallBackAction;

  /// With its chain of callbacks, which is cut where it would repeat itself. Null, after a log line, for a type that
  /// does not exist.
  static std::shared_ptr<Action> LoadAction(const RecordPtr& record, const TriggerPtr& trigger);

  /// Runs the callback.
  virtual void Excute();
  virtual void Init(RecordPtr record, TriggerPtr trigger);

 protected:
  RecordPtr m_Action;
  TriggerPtr m_Trigger;
};

/// An action that cuts the overlay's hole round the button whose path is its `Param2`.
class TargetedAction : public Action {
 public:
  /// Looks for it until it is found, and logs each miss.
  Handle<engine::Button> Button();
  Handle<RectTransform> BtnRectTrans();
  Vector2 RectCenter();
  Vector2 RectSize();

 protected:
  /// False when the path leads nowhere.
  bool FindButton();

  Handle<engine::Button> m_Button;
  Vector2 m_RectCenter{0};
  Vector2 m_RectSize{0};
};

/// Points the finger, and starts the next step when the player has followed it.
class ShowGesture : public TargetedAction {
 public:
  /// As `Param2`: the row of the first skill that can star up.
  static constexpr int kSkillThatCanStarUp = 1;

  game::GestureType GestureType = game::GestureType::None;
  /// A drag this way finishes the guide; zero for none.
  Vector2 Dir{0};
  bool FingerUp = false;
  float VerticalOffset = 0;
  bool IsCircle = false;
  bool HideMask = false;

  void Init(RecordPtr record, TriggerPtr trigger) override;
  void Excute() override;
  void OnClick();

 private:
  void ExcuteHeroGuide();
  std::string FindSkillPath() const;
  static std::string FindSkillCanStarUp();
  std::string FindHeroPath() const;
  void HookAndShow();

  /// None while the hook is on the mask.
  Handle<engine::Button> m_HookedButton;
};

/// Shows the step's text. With a button, that starts the next step.
class ShowNPCTalk : public TargetedAction {
 public:
  void Init(RecordPtr record, TriggerPtr trigger) override;
  void Excute() override;

 private:
  bool m_ShowButton = false;
};

}  // namespace ZV
}  // namespace game
