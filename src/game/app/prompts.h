/// The dialogs of the application layer, and what their buttons do.
#pragma once

#include <string>

#include "game/core/prelude.h"

namespace game {

/// The two-button dialog with its default captions. An empty action only closes it.
void AskPlayer(const std::string& title, const std::string& content, Callback<void()> onCancel,
               Callback<void()> onConfirm);

/// Both buttons quit.
void TellAndQuit(const std::string& title, const std::string& content);

/// Flushes the preference store and ends the application after this frame.
void QuitGame();

}  // namespace game
