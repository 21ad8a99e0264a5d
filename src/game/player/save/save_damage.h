/// Saves that cannot be used as they stand. Their text is set aside in the preference store, never destroyed.
#pragma once

#include <string>
#include <string_view>

namespace game {

class Player;

namespace ZV {
struct ZVSaveData;
}

/// Stores the text under "<user id>.damaged.1", or the next free number, unless one of those holds it already.
void SetAside(const std::string& userId, const std::string& text);

/// Logs what is wrong with the save chosen for this run, and sets its text aside before the mended one replaces it.
void NoteDamage(std::string_view problem);

/// The copy that the chosen save was not taken from: the server's when the local one was chosen, else the local one. One
/// without a user id when there is none.
ZV::ZVSaveData OtherCopy();

/// Whether the save names a level. Levels past the table are made when they are first asked for, so a Sid that no game
/// reaches is not asked.
bool HasLevel(const ZV::ZVSaveData& save);

/// When the login failed, the server may hold this user's real save, which a worse one would replace: the run then neither
/// saves nor uploads.
void HoldSavesWhileTheServersCopyIsUnknown(Player& player);

/// Brings levels, stamps and big numbers that no game reaches into the range in which the formulas are safe. Answers
/// whether there were any.
bool LimitNumbers(ZV::ZVSaveData& save);

}  // namespace game
