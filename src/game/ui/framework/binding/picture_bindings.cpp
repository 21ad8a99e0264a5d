/*
 * Carries colours and sprites between a watched model property and the graphic or image on the
 * same object. Bind stores the property, and OnChange tries the types it may hold and pushes the
 * result to the widget. Colours also travel back through OnUIColorChange, which writes inside
 * IgnoringChanges, while OnChange returns early when _ignoreChanges is set.
 */
#include "game/ui/framework/binding/picture_bindings.h"

#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace game {
namespace {

const Registered<WidColorBinding, WidSpriteBinding> kTypes;

// Clamping comes before the conversion so that a channel fits two hex digits: 1.2 gives 306, then
// 255.
int ToByte(float channel) { return ToInt(Clamp(channel * 255, 0, 255)); }

}  // namespace

bool WidColorBinding::HexToColor(std::string_view h, Color& c) {
  if (h.starts_with('#')) h.remove_prefix(1);
  if (h.size() > 1 && h.starts_with('[') && h.ends_with(']')) h = h.substr(1, h.size() - 2);
  std::string digits(h);
  // Short text is filled up on the right, so "F" becomes "F00000"; seven digits get one zero, and
  // whatever follows the eighth is cut off.
  digits.resize(h.size() <= 6 ? 6 : 8, '0');
  const std::string_view number = Trim(digits);
  // Characters removed by Trim are made up with zeros on the left, which keeps the length at 6 or
  // 8.
  const auto color = Color::FromHex(std::string(digits.size() - number.size(), '0').append(number));
  c = color.value_or(Color());
  return color.has_value();
}

std::string WidColorBinding::ColorToHex(Color c) {
  constexpr float kOpaque = 0.9999f;
  const char* pattern = c.a > kOpaque ? "[{0:x2}{1:x2}{2:x2}]" : "[{0:x2}{1:x2}{2:x2}{3:x2}]";
  return Format(pattern, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

void WidColorBinding::Bind() { _property = Watch(Path, "WidColorBinding.UpdateBinding - context is null"); }

void WidColorBinding::OnChange() {
  if (_ignoreChanges || !GetContext(Path)) return;
  Color color;
  if (const auto* given = _property.As<Color>()) color = given->GetValue();
  // Unreadable hex text leaves the widget's colour as it was.
  if (const auto* hex = _property.As<std::string>(); hex && !HexToColor(hex->GetValue(), color)) return;
  if (Graphic* widget = GetComponent<Graphic>()) widget->SetColor(color);
}

void WidColorBinding::OnUIColorChange(Color color) {
  IgnoringChanges([&] {
    if (auto* given = _property.As<Color>()) given->SetValue(color);
    if (auto* hex = _property.As<std::string>()) hex->SetValue(ColorToHex(color));
  });
}

void WidSpriteBinding::Bind() { _property = Watch(Path, "WidSpriteBinding.UpdateBinding - context is null"); }

// A sprite is decoded only when it is first drawn, so it is taken at once: no load can overtake another, and a row
// never shows its former picture for a frame.
std::shared_ptr<Sprite> WidSpriteBinding::BoundSprite() const {
  if (const auto* sprite = _property.As<std::shared_ptr<Sprite>>()) return sprite->GetValue();
  const auto* name = _property.As<std::string>();
  // An empty name means no picture and is not logged, unlike a name that Assets cannot find.
  if (!name || name->GetValue().empty()) return nullptr;
  if (Assets::Find(Sprite::kKind, name->GetValue())) return Assets::Load<Sprite>(name->GetValue());
  Log::Error("no such res {0}", name->GetValue());
  return nullptr;
}

void WidSpriteBinding::OnChange() {
  Image* image = GetComponent<Image>();
  if (!image || !GetContext(Path)) return;
  image->SetSprite(BoundSprite());
  image->SetEnabled(image->GetSprite() != nullptr);
}

}  // namespace game
