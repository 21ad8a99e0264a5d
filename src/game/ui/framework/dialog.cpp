/*
 * Fills a dialog from the record its caller passes and runs the caller's action when a button is
 * pressed. Show hands the record to Refresh, which keeps it in m_Parameter and puts its localized
 * texts into the properties. The buttons go through Answer, which takes one action from the kept
 * record, runs it and hides the dialog.
 */
#include "game/ui/framework/dialog.h"

#include "game/core/text/localization.h"

namespace game {
namespace {

const Registered<DialogView, DialogControl> kTypes;

std::string OrText(std::string text, const char* fallbackKey) {
  return text.empty() ? Localization::Get(fallbackKey) : text;
}

}  // namespace

// An empty button text is replaced already here, so the record stores the localized default.
UIDialogShowParameter::UIDialogShowParameter(std::string title, std::string content, Callback<void()> cancelAction,
                                             Callback<void()> confirmAction, std::string cancelBtnTxt,
                                             std::string confirmBtnTxt)
    : Title(std::move(title)),
      Content(std::move(content)),
      CancelAction(std::move(cancelAction)),
      ConfirmAction(std::move(confirmAction)),
      CancelBtnTxt(OrText(std::move(cancelBtnTxt), "Cancel")),
      ConfirmBtnTxt(OrText(std::move(confirmBtnTxt), "Confirm")) {}

void DialogControl::Describe(Type<DialogControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("TitleProperty", &DialogControl::TitleProperty);
  type.Field("ContentProperty", &DialogControl::ContentProperty);
  type.Field("CancelBtnTxtProperty", &DialogControl::CancelBtnTxtProperty);
  type.Field("ConfirmBtnTxtProperty", &DialogControl::ConfirmBtnTxtProperty);
  type.Method("OnClickConfirm", &DialogControl::OnClickConfirm);
  type.Method("OnClickCancel", &DialogControl::OnClickCancel);
  type.Method("OnClickClose", &DialogControl::OnClickClose);
  // Unlike OnClickClose, this hides the dialog without running an action.
  type.Method("Close", &DialogControl::Close);
}

void DialogControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  // A parameter of another type leaves the earlier record and texts in place.
  if (const auto dialog = ParameterAs<UIDialogShowParameter>(parameter)) Refresh(dialog);
}

void DialogControl::Refresh(std::shared_ptr<UIDialogShowParameter> parameter) {
  m_Parameter = std::move(parameter);
  TitleProperty = Localization::Get(m_Parameter->Title);
  ContentProperty = Localization::Get(m_Parameter->Content);
  // Checked again after the lookup, since its result may be empty or the field may have been
  // cleared after construction.
  CancelBtnTxtProperty = OrText(Localization::Get(m_Parameter->CancelBtnTxt), "Cancel");
  ConfirmBtnTxtProperty = OrText(Localization::Get(m_Parameter->ConfirmBtnTxt), "Confirm");
}

// The member pointer picks the action to run. Without a record none runs, and the dialog still
// hides.
void DialogControl::Answer(Callback<void()> UIDialogShowParameter::*action) {
  // The action may open the dialog again, which replaces the record that holds it.
  if (const auto parameter = m_Parameter) (*parameter.*action)();
  Hide();
}

}  // namespace game
