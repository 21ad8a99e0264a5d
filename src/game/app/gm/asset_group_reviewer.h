/// Shows templates one after another for a look at them. Only an editor could collect them, so here it just says so.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class Label;
}

namespace game {

class AssetGroupReviewer : public Component {
 public:
  struct Entry {
    Handle<SceneObject> Template;
    std::string Path;
    std::string Source;  ///< Its type and its group or folder, joined by "|".
  };

  bool useGroups = true;
  bool useFolder = false;
  std::vector<std::string> groupNames = {"Turret", "Monster", "Effect"};
  std::string folderPath = "Assets";
  /// Seconds until the current template is spawned afresh.
  float displayDuration = 3;
  bool showOverlay = true;
  Handle<Label> Overlay;

  std::vector<Entry> Entries;
  // What is shown now; all empty while nothing is.
  std::string currentSourceType;
  std::string currentSource;
  std::string currentName;
  std::string currentPath;
  std::string currentPosition;  ///< "2/5".
  std::string Status = "待开始";
  bool isRunning = false;
  bool isFinished = false;

  static void Describe(Type<AssetGroupReviewer>& type);
  /// The space bar moves on to the next entry.
  Routine Review();

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroyed() override { RemoveInstance(); }
  void Spawn(std::size_t index);
  void RemoveInstance();
  void SetCurrent(std::string sourceType, std::string source, std::string name, std::string path,
                  std::string position);

  Handle<SceneObject> m_Instance;
};

}  // namespace game
