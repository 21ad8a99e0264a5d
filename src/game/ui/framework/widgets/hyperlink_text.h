/// A label with links in it, written `<a href=target>caption</a>`.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "game/core/prelude.h"

namespace game {

class HyperlinkText : public Label, public ClickHandler {
 public:
  /// While the label is enabled, its own listener opens the target in the browser, if that is a web address.
  CallbackList<void(const std::string& target)> onHrefClick;

  HyperlinkText() { TouchTarget = true; }

  /// With its link tags.
  const std::string& GetHyperlinkInfo() const { return Text(); }
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  /// The text with each link cut down to its caption.
  virtual std::string GetOutputText(std::string_view text);
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct HyperlinkInfo {
    std::size_t startIndex;  ///< Characters of the output; the end is one past the caption.
    std::size_t endIndex;
    std::string name;
  };

  std::string DisplayedText() override { return GetOutputText(Text()); }
  void OnHyperlinkTextInfo(const std::string& target);

  std::vector<HyperlinkInfo> m_HrefInfos;
};

}  // namespace game
