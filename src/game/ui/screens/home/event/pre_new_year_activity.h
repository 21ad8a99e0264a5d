/// The announcement of a new-year event that has yet to begin.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

// Declared ahead for the view, which names it as a template argument.
class PreNewYearActivityControl;

class PreNewYearBaseItem : public ViewBind::Context {
 public:
  Property<std::string> NameProperty;
  Property<std::string> DesProperty;
  Property<std::string> IconProperty;
  // The localized word for an activity and the page's number, counted from 1.
  Property<std::string> ActivityIndexProperty;

  static void Describe(Type<PreNewYearBaseItem>& type);
};

class PreNewYearActivityView : public ViewOf<PreNewYearActivityView, PreNewYearActivityControl> {};

class PreNewYearActivityControl : public ControlOf<PreNewYearActivityView> {
 public:
  Collection<PreNewYearBaseItem> List;
  // Names the event's first day; the property below names the first and the last. Both are empty
  // without an event.
  Property<std::string> PreNewYearInstructionProperty;
  Property<std::string> PreNewYearTimeProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<PreNewYearActivityControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();

 private:
  // Adds nothing when the page has no record.
  void AddRow(int pageSid, int number);
};

}  // namespace game
