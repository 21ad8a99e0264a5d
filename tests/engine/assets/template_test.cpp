/*
 * Spawns objects from YAML templates and checks that parameters, overrides and references between
 * objects come out right, also in a copy of the result. Lamp is a component made for this, with a
 * field of each kind the YAML has to fill. The second test feeds one mistake at a time and
 * compares the start of the error, which carries file and line.
 */
#include "engine/assets/template.h"

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "support/support.h"

namespace engine {
namespace {

enum class Beam { Steady, Blinking };

class Lamp : public Component {
 public:
  float Range = 1;
  Beam Mode = Beam::Steady;
  std::string Label = "default";
  Handle<SceneObject> Bulb;
  std::vector<Handle<Lamp>> Others;
  bool SawOthersWhenCreated = false;

  static void Describe(Type<Lamp>& type) {
    type.Field("Range", &Lamp::Range);
    type.Field("Mode", &Lamp::Mode);
    type.Field("Label", &Lamp::Label);
    type.Field("Bulb", &Lamp::Bulb);
    type.Field("Others", &Lamp::Others);
  }

 private:
  // References must be resolved before this runs, even those to objects that stand later in the
  // template.
  void OnCreated() override { SawOthersWhenCreated = !Others.empty() && Others.front()->Owner()->IsActive(); }
};

// Registers Lamp, so that YAML can name it as a key.
const Registered<Lamp> kTypes;

TEST(Templates, UseOverrideAndReferToOneAnother) {
  support::AddAsset("templates/Post.yaml", R"(
params: {label: ~, range: 5}
Lamp: {Range: $range, Label: $label, Bulb: Bulb}
children: [{name: Head, children: [{name: Bulb, scale: 2}]}]
)");
  // Left passes a label and keeps the default range. Right passes none, so the null label leaves
  // the field's own default. A bare 9 sets the first field, Range, and "Lamp 2" adds a second
  // Lamp.
  const auto street = support::Spawn(R"(
children:
  - {name: Left, use: Post, label: left, Lamp: {Mode: Blinking, Others: [Right]}}
  - {name: Right, use: Post, Lamp: 9, Lamp 2: {}, children: [{find: Bulb, position: [0, 1, 0]}, {name: Sign}]}
)");
  const auto copy = Instantiate(*street);
  // With the original gone, the references checked below hold only if the copy's point into the
  // copy itself.
  street->DestroyNow();

  const auto left = copy->Child(0)->GetComponent<Lamp>();
  const auto right = copy->Child(1)->GetComponent<Lamp>();
  EXPECT_EQ(std::tie(left->Range, left->Mode, left->Label), std::tuple(5.0f, Beam::Blinking, "left"));
  EXPECT_EQ(std::tie(right->Range, right->Label), std::tuple(9.0f, "default"));
  EXPECT_EQ(left->Others.front(), right);
  EXPECT_TRUE(left->SawOthersWhenCreated);
  EXPECT_EQ(right->Bulb->Path(), "Spawned/Right/Head/Bulb");
  // Bulb was found two levels down and moved to height 1. Its scale of 2 from the template still
  // applies, so up ends at 1 + 2 = 3.
  EXPECT_EQ(right->Bulb->TransformPoint(kUp), Vector3(0, 3, 0));
  EXPECT_EQ(right->Owner()->Components().size(), 2u);
}

TEST(Templates, AMistakeIsReportedWithItsFileAndLine) {
  support::AddAsset("templates/Circle.yaml", "name: x\nuse: Circle");
  support::AddAsset("templates/Faulty.yaml", "name: x\n\nLamp: {Rnage: 1}");
  const std::pair<const char*, const char*> kCases[] = {
      {"Lmap: {}", "Broken.yaml:2: Lmap: no such component"},
      {"Lamp: {Range: far}", "Broken.yaml:2: Range: expected a number"},
      {"Lamp: {Mode: Off}", "Broken.yaml:2: Mode: 'Off' is no Beam"},
      {"Lamp: {Bulb: Nowhere}", "Broken.yaml:2: Bulb: there is no object 'Nowhere'"},
      {"children: [{name: a}]\nLamp: {Others: [a]}", "Broken.yaml:3: 'a' has no fitting component"},
      {"position: [1, 2]", "Broken.yaml:2: position: expected 3 numbers"},
      {"postion: 1", "Broken.yaml:2: postion: no such key"},
      {"children: [a]", "Broken.yaml:2: a child is a map"},
      {"children: [{find: a}]", "Broken.yaml:2: find: there is no 'a'"},
      {"children: {]", "Broken.yaml:2:"},
      {"name: twice", "Broken.yaml:2: 'name' is given twice"},
      {"use: Nothing", "Broken.yaml:2: use: There is no 'Nothing'"},
      {"use: Circle", "templates/Circle.yaml:2: use: the templates use one another"},
      {"use: Faulty", "templates/Faulty.yaml:3: Rnage: Lamp has no such field"},
  };
  for (const auto& [yaml, message] : kCases) {
    EXPECT_THAT([&] { Template("Broken", std::string("name: root\n") + yaml); },
                testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
  }

  const Log::Capture log;
  // Unlike the Template constructor, Instantiate by name logs the error and returns an empty
  // handle.
  EXPECT_FALSE(Instantiate("Faulty"));
  EXPECT_TRUE(log.Contains("Faulty.yaml:3"));
}

}  // namespace
}  // namespace engine
