/*
 * Turns tagged text into plain captions and remembers which output characters belong to each link.
 * GetOutputText rebuilds that list, OnPointerClick compares the click with the boxes of those
 * characters, and a hit raises onHrefClick, whose own listener logs the target and opens it.
 */
#include "game/ui/framework/widgets/hyperlink_text.h"

#include "engine/platform/desktop.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

const Registered<HyperlinkText> kTypes;

}  // namespace

void HyperlinkText::OnEnabled() {
  Label::OnEnabled();
  onHrefClick.Add(this, &HyperlinkText::OnHyperlinkTextInfo);
}

void HyperlinkText::OnDisabled() {
  onHrefClick.Remove(this, &HyperlinkText::OnHyperlinkTextInfo);
  Label::OnDisabled();
}

std::string HyperlinkText::GetOutputText(std::string_view text) {
  constexpr std::string_view kOpen = "<a href=", kClose = "</a>";
  m_HrefInfos.clear();
  std::string output;
  for (std::size_t open; (open = text.find(kOpen)) != text.npos;) {
    const std::size_t targetStart = open + kOpen.size();
    const std::size_t targetEnd = text.find('>', targetStart);
    const std::size_t close = text.find(kClose, targetEnd);
    // Also catches a tag with no closing bracket, since a search from npos finds nothing. The
    // unfinished tag stays in the output as written.
    if (close == text.npos) break;

    const std::string_view target = Trim(text.substr(targetStart, targetEnd - targetStart));
    // Positions count characters, not bytes, to suit CharacterBox. The caption "here" after "Go "
    // gets 3 and 7.
    const std::size_t start = DecodeUtf8(output.append(text.substr(0, open))).size();
    const std::size_t end = DecodeUtf8(output.append(text.substr(targetEnd + 1, close - targetEnd - 1))).size();
    m_HrefInfos.push_back({start, end, std::string(target)});
    text.remove_prefix(close + kClose.size());
  }
  return output.append(text);
}

void HyperlinkText::OnPointerClick(const PointerEvent& event) {
  Lines();  // Finds the links, should the text not have been laid out yet.
  const Vector2 point = Transform().ScreenToLocal(event.Position);
  // The copy keeps link.name valid during the callbacks, even if one of them makes GetOutputText
  // clear the list.
  for (const HyperlinkInfo& link : std::vector(m_HrefInfos)) {
    for (std::size_t character = link.startIndex; character < link.endIndex; ++character) {
      if (CharacterBox(character).Contains(point)) return onHrefClick(link.name);
    }
  }
}

void HyperlinkText::OnHyperlinkTextInfo(const std::string& target) {
  Log::Info(target);
  Desktop::OpenAddress(target);
}

}  // namespace game
