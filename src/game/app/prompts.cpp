/*
 * Opens the two-button dialog through the UI manager and hands it both actions; the quitting
 * variant passes QuitGame twice, which flushes the preferences before it asks the loop to end.
 */
#include "game/app/prompts.h"

#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "game/ui/framework/dialog.h"
#include "game/ui/framework/ui_manager.h"

namespace game {

void AskPlayer(const std::string& title, const std::string& content, Callback<void()> onCancel,
               Callback<void()> onConfirm) {
  UIManager::Instance()->PopDialogView(
      std::make_shared<UIDialogShowParameter>(title, content, std::move(onCancel), std::move(onConfirm)));
}

void TellAndQuit(const std::string& title, const std::string& content) {
  AskPlayer(title, content, QuitGame, QuitGame);
}

void QuitGame() {
  Preferences::Instance().Flush();
  Loop::RequestQuit();
}

}  // namespace game
