/// Short cuts that set a script up: `open`, `tab` and `set`.
#include <map>

#include "game/core/messenger.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/main_screen.h"
#include "playtest/opener.h"
#include "playtest/playtest.h"
#include "playtest/screen_words.h"

namespace playtest {
namespace {

using namespace game;

/// Long enough for a pop-up to ease in, or a tab to slide.
constexpr float kSettleSeconds = 0.4f;

// Keyed by the class of the screen and built on first use, so that Opener objects in other files
// can register at any point of static initialisation.
std::map<std::string, Opener::MakeRecord>& Openers() {
  static std::map<std::string, Opener::MakeRecord> openers;
  return openers;
}

void AwaitMainScreen() {
  if (!RunUntil([] { return MainScreen() != nullptr; }, 60)) throw Failure("expected the main screen, found none");
}

void Open(const Arguments& arguments) {
  const TypeInfo* type = TypeInfo::Find(arguments[0]);
  if (!type || !type->IsA(TypeOf<UIBaseControl>())) throw Unusable(Format("'{0}' is no screen's class", arguments[0]));
  // `open GetNewYearAwardControl 5` hands 5 to that class's opener. A class without an opener gets
  // a null record, and its SID goes unused.
  const auto sid = arguments.Words.size() > 1 ? std::optional(arguments.Integer(1)) : std::nullopt;
  AwaitMainScreen();
  const auto opener = Openers().find(type->Name());
  ViewManager::Instance()->GoToView(type, opener == Openers().end() ? nullptr : opener->second(sid));
  RunSeconds(kSettleSeconds);
}

void SwitchTab(const Arguments& arguments) {
  const auto tab = EnumFromName<BottomButtonType>(arguments[0]);
  if (!tab) throw Unusable(Format("'{0}' is no tab", arguments[0]));
  AwaitMainScreen();
  Messenger::Broadcast(EGameEvent::E_EnterView, *tab);
  RunSeconds(kSettleSeconds);
}

std::string CurrentTab() { return MainScreen() ? std::string(EnumName(MainScreen()->CurButtonType)) : "None"; }

// Compares the exact class, so an object of a derived class does not match. The first match wins,
// inactive objects included.
Component* FindInstance(const TypeInfo& type) {
  for (const SceneObject* root : SceneObject::Roots()) {
    for (Component* component : root->ComponentsInChildren(Search::IncludeInactive)) {
      if (TypeInfo::Find(typeid(*component)) == &type) return component;
    }
  }
  return nullptr;
}

struct Assignment {
  const TypeInfo* Class;
  const Member* Field;
  Data Value;

  /// False while the object that has the field does not exist.
  bool Apply() const {
    // Stays null for a static field, which needs no object and so can be set at any time.
    void* self = nullptr;
    if (Field->Role == Member::Kind::Field) {
      Component* instance = FindInstance(*Class);
      if (!instance) return false;
      self = SelfOf(*instance);
    }
    Field->Type->Read(Value, Field->Address(self), Reader());
    return true;
  }
};

// Assignments made before the first frame whose object did not exist yet; each is tried again
// before every frame until it takes.
std::vector<Assignment> waitingAssignments;
bool hasRunFrame = false;

void Set(const Arguments& arguments) {
  const std::string& path = arguments[0];
  // A missing dot, an unknown class and an unknown field all end as a null field and so meet the
  // same message.
  const std::size_t dot = path.find('.');
  const TypeInfo* type = dot == std::string::npos ? nullptr : TypeInfo::Find(path.substr(0, dot));
  const Member* field = type ? type->FindMember(path.substr(dot + 1)) : nullptr;
  const bool isStored = field && (field->Role == Member::Kind::Field || field->Role == Member::Kind::Static);
  if (!isStored || !field->Type->Read) throw Unusable(Format("'{0}' is no field that can be set", path));

  Assignment assignment{type, field, Data::ParseYaml(arguments.From(1))};
  if (assignment.Apply()) return;
  // Once frames have begun to run, a missing object is a failure at once and not something to wait
  // for.
  if (hasRunFrame) throw Failure(Format("expected a {0}, found none", type->Name()));
  waitingAssignments.push_back(std::move(assignment));
}

const BeforeEachFrame kApplyWaiting([] {
  hasRunFrame = true;
  std::erase_if(waitingAssignments, [](const Assignment& assignment) { return assignment.Apply(); });
});

const Word kOpen("open", "CLASS [SID]", &Open);
const Word kTab("tab", "NAME", &SwitchTab);
const Word kSet("set", "CLASS.FIELD VALUE...", &Set);
const Name kCurrentTab("tab", &CurrentTab);

}  // namespace

// The first opener for a class stays, as emplace does not replace; a Word of the same name would.
Opener::Opener(std::string controlClass, MakeRecord make) {
  Openers().emplace(std::move(controlClass), std::move(make));
}

}  // namespace playtest
