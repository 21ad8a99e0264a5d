/// For templates that are instantiated and then forgotten, such as effects.
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Destroys its object a while after its creation.
class Lifespan : public Component {
 public:
  float Seconds = 2;

  static void Describe(Type<Lifespan>& type) { type.Field("Seconds", &Lifespan::Seconds); }

 private:
  void OnCreated() override { Owner()->DestroyAfter(Seconds); }
};

const Registered<Lifespan> kTypes;

}  // namespace
}  // namespace engine
