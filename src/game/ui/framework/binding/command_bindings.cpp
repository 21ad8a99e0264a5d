/*
 * Finds a view model's command by path when binding, and runs it when the widget is clicked,
 * double-clicked, dropped on or submitted. Unbinding empties the stored command, which the click
 * handler tests before it does anything.
 */
#include "game/ui/framework/binding/command_bindings.h"

#include "engine/ui/controls/button.h"
#include "game/core/assets/resources_loader.h"

namespace game {
namespace {

const Registered<WidOnClickBinding, WidOnDoubleClickBinding, WidOnDropBinding, WidOnTextCommitBinding, OnDropHandler>
    kTypes;

}  // namespace

void WidCommandBinding::Bind() {
  if (const WidDataContext* context = GetContext(Path)) _command = context->FindCommand(Path, this);
}

void WidOnClickBinding::Describe(Type<WidOnClickBinding>& type) {
  type.Base<WidBinding>();
  type.Field("SoundPath", &WidOnClickBinding::SoundPath);
  type.Method("OnClick", &WidOnClickBinding::OnClick);
}

void WidOnClickBinding::OnCreated() {
  WidCommandBinding::OnCreated();
  if (Button* button = GetComponent<Button>()) button->Clicked.Add(this, &WidOnClickBinding::OnClick);
}

void WidOnClickBinding::OnClick() {
  // Without a command the tap is silent too.
  if (!_command) return;
  if (SoundPath.empty()) SoundPath = kClickSound;
  Invoke();
  ResourcesLoader::RentSound(SoundPath);
}

void WidOnDoubleClickBinding::Describe(Type<WidOnDoubleClickBinding>& type) {
  type.Base<WidBinding>();
  type.Field("duration", &WidOnDoubleClickBinding::duration);
}

void WidOnDoubleClickBinding::OnClick() {
  // The exchange stores this tap as it reads the last one. Taps at 10.0 and 10.3 seconds are 300
  // ms apart, under the default 400, so the second invokes; a third at 10.5 would invoke again.
  const double sinceLastTap = Time::RealNow() - std::exchange(_tappedTime, Time::RealNow());
  if (duration > sinceLastTap * 1000) Invoke();
}

void WidOnTextCommitBinding::Describe(Type<WidOnTextCommitBinding>& type) {
  type.Base<WidBinding>();
  type.Method("OnSubmit", &WidOnTextCommitBinding::OnSubmit);
}

}  // namespace game
