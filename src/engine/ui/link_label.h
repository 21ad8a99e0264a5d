/// A label in which the pieces that match a pattern are links.
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace engine {

class LinkLabel : public Label, public ClickHandler {
 public:
  LinkLabel() { TouchTarget = true; }

  /// The pattern is a regular expression over the text's bytes.
  void AddLink(std::string pattern, Color color, Callback<void()> onTap);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void PopulateMesh(WidgetMesh& mesh) override;

 private:
  struct Link {
    std::string Pattern;
    Color Tint;
    Callback<void()> OnTap;
  };

  /// The indices of the characters that belong to the link.
  std::vector<std::size_t> CharactersOf(const Link& link);

  std::vector<Link> m_Links;
};

}  // namespace engine
