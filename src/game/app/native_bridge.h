/// The application's native part, behind a small interface.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class DialogOnClickListener {
 public:
  std::function<void(int dialog, int which)> OnClickDelegate;

  void onClick(int dialog, int which) const {
    if (OnClickDelegate) OnClickDelegate(dialog, which);
  }
};

/// A system alert, put together piece by piece.
struct AlertDialog {
  struct Button {
    std::string Caption;
    DialogOnClickListener Listener;
  };

  std::string Title;
  std::string Message;
  Button Positive;
  Button Negative;

  void setTitle(std::string title) { Title = std::move(title); }
  void setMessage(std::string message) { Message = std::move(message); }
  void setPositiveButton(std::string caption, DialogOnClickListener listener) {
    Positive = {std::move(caption), std::move(listener)};
  }
  void setNegativeButton(std::string caption, DialogOnClickListener listener) {
    Negative = {std::move(caption), std::move(listener)};
  }
  AlertDialog create() const { return *this; }
  void show() const;
};

/// A phone build installs its own. The desktop has no native part: its stand-in only logs what was asked.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  static NativeBridge& Current();
  static void Install(std::unique_ptr<NativeBridge> bridge);

  /// The way back: calls a described method on a scene object. False when there is no such object or method.
  static bool SendMessage(const std::string& objectName, const std::string& method, const std::string& text);

  virtual void CallActivity(const std::string& method, const std::vector<std::string>& arguments) = 0;
  /// The method gets the current activity before the arguments. A failure is thrown.
  virtual void CallStatic(const std::string& className, const std::string& method,
                          const std::vector<std::string>& arguments) = 0;
  virtual void ShowAlert(const AlertDialog& dialog) = 0;
};

struct AndroidAuthorizationBridge {
  /// The answer comes back as one of the two messages to the named scene object.
  static void ShowAuthorizationDialog(const std::string& objectName, const std::string& acceptMessage,
                                      const std::string& rejectMessage);
};

struct IosTrackingBridge {
  /// The answer comes back as GameComponent::OnTrackingAuthorizationFinished.
  static void RequestTrackingAuthorization();
};

}  // namespace game
