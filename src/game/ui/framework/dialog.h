/// The dialog: a title, a text, and two buttons whose actions the caller supplies.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

/// Each text is a key or a final text. An empty button text means "Cancel" or "Confirm".
struct UIDialogShowParameter : UIBaseShowParameter {
  explicit UIDialogShowParameter(std::string title = {}, std::string content = {}, Callback<void()> cancelAction = {},
                                 Callback<void()> confirmAction = {}, std::string cancelBtnTxt = {},
                                 std::string confirmBtnTxt = {});

  std::string Title;
  std::string Content;
  Callback<void()> CancelAction;  ///< Also run by the close button.
  Callback<void()> ConfirmAction;
  std::string CancelBtnTxt;
  std::string ConfirmBtnTxt;
};

class DialogControl;

class DialogView : public ViewOf<DialogView, DialogControl> {};

class DialogControl : public ControlOf<DialogView> {
 public:
  Property<std::string> TitleProperty;
  Property<std::string> ContentProperty;
  Property<std::string> CancelBtnTxtProperty;
  Property<std::string> ConfirmBtnTxtProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<DialogControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickConfirm() { Answer(&UIDialogShowParameter::ConfirmAction); }
  void OnClickCancel() { Answer(&UIDialogShowParameter::CancelAction); }
  void OnClickClose() { OnClickCancel(); }
  void Close() { Hide(); }

 private:
  void Refresh(std::shared_ptr<UIDialogShowParameter> parameter);
  void Answer(Callback<void()> UIDialogShowParameter::*action);

  std::shared_ptr<UIDialogShowParameter> m_Parameter;
};

}  // namespace game
