/// The native calls, and the desktop's stand-in for their other side.
#include "game/app/native_bridge.h"

#include "game/core/prelude.h"

namespace game {
namespace {

// Answers each native call with a log line and nothing else, so callers run on the desktop without
// testing for the platform. The arguments are not logged. The overrides are private, yet still
// reachable through the base class.
class DesktopBridge : public NativeBridge {
  void CallActivity(const std::string& method, const std::vector<std::string>&) override { Decline(method); }
  void CallStatic(const std::string& className, const std::string& method, const std::vector<std::string>&) override {
    Decline(className + "." + method);
  }
  void ShowAlert(const AlertDialog& dialog) override { Decline(Format("the alert '{0}'", dialog.Title)); }

  static void Decline(const std::string& what) { Log::Info("There is no native part for {0}", what); }
};

// The local static is built on first use, so a bridge exists however early it is asked for.
// Returning the owning pointer by reference lets Install replace it.
std::unique_ptr<NativeBridge>& Installed() {
  static std::unique_ptr<NativeBridge> bridge = std::make_unique<DesktopBridge>();
  return bridge;
}

}  // namespace

NativeBridge& NativeBridge::Current() { return *Installed(); }

// Destroys the previous bridge, so a reference obtained from Current must not be kept across this
// call.
void NativeBridge::Install(std::unique_ptr<NativeBridge> bridge) { Installed() = std::move(bridge); }

// False when no object has that name; otherwise the result of Send. The order of the test keeps an
// empty handle from being used.
bool NativeBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
  const Handle<SceneObject> target = SceneObject::Find(objectName);
  return target && target->Send(method, Data(text));
}

void AlertDialog::show() const { NativeBridge::Current().ShowAlert(*this); }

void AndroidAuthorizationBridge::ShowAuthorizationDialog(const std::string& objectName,
                                                         const std::string& acceptMessage,
                                                         const std::string& rejectMessage) {
  // The object and the two message names travel as plain strings, in this order: accept before
  // reject.
  NativeBridge::Current().CallStatic("Velmora.AuthorizationDialog", "show", {objectName, acceptMessage, rejectMessage});
}

void IosTrackingBridge::RequestTrackingAuthorization() {
  Log::Info("=====请求IDFA=====RequestTrackingAuthorization==========");
}

}  // namespace game
