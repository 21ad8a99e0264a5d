/*
 * Drives two developer screens, each a view that holds the widgets and a control that holds the
 * values and commands. The camera screen copies the main orbit's settings into its properties when
 * shown; from then on its view calls Refresh in each frame, which writes the editable ones back
 * and updates the readings. The login screen passes a typed user ID to the player and shows the
 * current one, also when an event reports a change. Its start command opens the loading screen and
 * then logs in.
 */
#include "game/app/gm/developer_panels.h"

#include "engine/render/camera.h"
#include "engine/ui/controls/input_field.h"
#include "game/app/online/login_manager.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/game_loading.h"

namespace game {
namespace {

const Registered<CameraSettingView, CameraSettingControl, EditorLoginView, EditorLoginControl> kTypes;

// Fixed to two decimals: (1, 2.5, 0) gives "(1.00, 2.50, 0.00)".
std::string VectorText(Vector3 v) { return Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

}  // namespace

void CameraSettingView::Describe(Type<CameraSettingView>& type) {
  type.Base<UIBaseView>();
  type.Field("SmoothMotionToggle", &CameraSettingView::SmoothMotionToggle);
}

// Polls instead of listening for changes, and only while the screen is shown, so a hidden screen
// does not overwrite the orbit's settings.
void CameraSettingView::OnUpdate() {
  if (ViewModel()->IsShow()) ViewModel()->Refresh();
}

void CameraSettingControl::Describe(Type<CameraSettingControl>& type) {
  using Self = CameraSettingControl;
  type.Base<UIBaseControl>();
  type.Field("MinDistanceProperty", &Self::MinDistanceProperty);
  type.Field("MaxDistanceProperty", &Self::MaxDistanceProperty);
  type.Field("InitDistanceProperty", &Self::InitDistanceProperty);
  type.Field("CurretDistanceProperty", &Self::CurretDistanceProperty);
  type.Field("CurretPositionProperty", &Self::CurretPositionProperty);
  type.Field("CurretRotationProperty", &Self::CurretRotationProperty);
  type.Field("YawSensitivityProperty", &Self::YawSensitivityProperty);
  type.Field("PitchSensitivityProperty", &Self::PitchSensitivityProperty);
  type.Field("ZoomSpeedProperty", &Self::ZoomSpeedProperty);
  type.Field("OribitSpeedProperty", &Self::OribitSpeedProperty);
  type.Method("Close", &Self::Close);
}

// Needs an existing main orbit. All editable values and the toggle must be loaded before Refresh
// runs, because Refresh writes them to the orbit; called earlier, it would replace the orbit's
// settings with whatever the screen held before.
void CameraSettingControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  const TBOrbit& orbit = *TBOrbit::mainOrbit;
  MinDistanceProperty = orbit.minDistance;
  MaxDistanceProperty = orbit.maxDistance;
  InitDistanceProperty = orbit.initialDistance;
  YawSensitivityProperty = orbit.yawSensitivity;
  PitchSensitivityProperty = orbit.pitchSensitivity;
  ZoomSpeedProperty = orbit.smoothZoomSpeed;
  OribitSpeedProperty = orbit.smoothOrbitSpeed;
  m_View->SmoothMotionToggle->SetOn(orbit.smoothMotion);
  Refresh();
}

// Data flows both ways here: distance, position and rotation are read from the scene, while
// sensitivities, speeds and the smooth-motion switch are written to the orbit. The minimum,
// maximum and initial distances are left alone, so they show the state at the time of opening.
void CameraSettingControl::Refresh() {
  TBOrbit& orbit = *TBOrbit::mainOrbit;
  const SceneObject& camera = *Camera::Main()->Owner();
  CurretDistanceProperty = orbit.IdealDistance();
  CurretPositionProperty = VectorText(camera.Position());
  CurretRotationProperty = VectorText(camera.EulerAngles());
  orbit.pitchSensitivity = PitchSensitivityProperty;
  orbit.yawSensitivity = YawSensitivityProperty;
  orbit.smoothZoomSpeed = ZoomSpeedProperty;
  orbit.smoothOrbitSpeed = OribitSpeedProperty;
  orbit.smoothMotion = m_View->SmoothMotionToggle->IsOn();
}

void CameraSettingControl::Close() { UIManager::Instance()->Back(); }

void EditorLoginView::Describe(Type<EditorLoginView>& type) {
  type.Base<UIBaseView>();
  type.Field("InputField", &EditorLoginView::InputField);
}

void EditorLoginView::OnCreated() {
  UIBaseView::OnCreated();
  // Runs when an edit ends, so the player's ID is the text of the last finished edit, not of each
  // keystroke.
  InputField->EditEnded.Add([](const std::string& text) { Player::Instance()->SetUserID(text, false); });
}

void EditorLoginControl::Describe(Type<EditorLoginControl>& type) {
  type.Base<UIBaseControl>();
  type.Method("StartGame", &EditorLoginControl::StartGame);
}

void EditorLoginControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  ShowUserId();
}

// RemoveListener must name the same event, object and method as this call, so change the two
// together.
void EditorLoginControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_SDKSetUserID, this, &EditorLoginControl::ShowUserId);
}

void EditorLoginControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_SDKSetUserID, this, &EditorLoginControl::ShowUserId);
}

// Serves both the opening of the screen and the user ID event, so an ID set elsewhere replaces the
// text in the field.
void EditorLoginControl::ShowUserId() { m_View->InputField->SetText(Player::Instance()->UserID); }

void EditorLoginControl::StartGame() {
  // Built once, so both log lines carry the same frame and time and can be matched to one click.
  const std::string stamp =
      Format("[LOGIN_FLOW][CLICK_START_GAME][frame={0}][time={1:F3}]", Time::Frame(), Time::RealNow());
  Log::Info("{0} ------点击开始游戏-------", stamp);
  Log::Info("{0} before SetUserID/Login, Player.UserID={1}", stamp, Player::Instance()->UserID);
  // The loading screen is entered before the login begins, so it is already requested when Login
  // runs.
  UIManager::Instance()->Enter<GameLoadingControl>();
  GeneralManager::GetManager<LoginManager>()->Login();
}

}  // namespace game
