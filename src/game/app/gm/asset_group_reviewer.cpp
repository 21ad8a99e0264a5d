/*
 * Steps through a list of templates, keeping one instance at a time under the component's own
 * object. The Review routine drives it: it calls Spawn for each entry, which removes the previous
 * instance, creates the next and records its details in Status and the current fields.
 * OnLateUpdate copies Status to the overlay in each frame, so the other methods only have to
 * change the text. OnStart resets the state and does not start the routine.
 */
#include "game/app/gm/asset_group_reviewer.h"

#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace game {
namespace {

const Registered<AssetGroupReviewer> kTypes;

constexpr char kTitle[] = "AssetGroupReviewer";

}  // namespace

void AssetGroupReviewer::Describe(Type<AssetGroupReviewer>& type) {
  type.Field("useGroups", &AssetGroupReviewer::useGroups);
  type.Field("useFolder", &AssetGroupReviewer::useFolder);
  type.Field("groupNames", &AssetGroupReviewer::groupNames);
  type.Field("folderPath", &AssetGroupReviewer::folderPath);
  type.Field("displayDuration", &AssetGroupReviewer::displayDuration);
  type.Field("showOverlay", &AssetGroupReviewer::showOverlay);
  type.Field("Overlay", &AssetGroupReviewer::Overlay);
}

void AssetGroupReviewer::OnStart() {
  Status = "该工具仅能在编辑器中运行";
  Log::Warning("[{0}] {1}", kTitle, Status);
  SetCurrent({}, {}, {}, {}, {});
  isRunning = isFinished = false;
}

// The switch acts on the label's parent, so whatever shares that parent is shown or hidden
// together with the text.
void AssetGroupReviewer::OnLateUpdate() {
  if (!Overlay) return;
  Overlay->Owner()->Parent()->SetActive(showOverlay);
  Overlay->SetText(Format("{0}\n{1}", kTitle, Status));
}

Routine AssetGroupReviewer::Review() {
  isRunning = !Entries.empty();
  isFinished = false;
  if (Entries.empty()) {
    Status = "未找到任何模板";
    co_return;
  }
  for (std::size_t index = 0; index < Entries.size(); ++index) {
    Spawn(index);
    float elapsed = 0;
    // The wait comes before the key test. One press of the space bar therefore moves on by one
    // entry only, since the next entry waits for a new frame before it looks at the key.
    do {
      co_await NextFrame();
      // With a duration of 3, the template is spawned again once the summed frame times reach 3
      // seconds. An entry without an instance is never respawned and just waits for the key. Here
      // "continue" jumps to the loop's condition, so the space bar is still tested.
      if ((elapsed += Time::Delta()) < displayDuration || !m_Instance) continue;
      Spawn(index);
      elapsed = 0;
    } while (!Input::KeyWentDown("Space"));
  }
  RemoveInstance();
  isRunning = false;
  isFinished = true;
  Status = "已完成所有检查";
  Log::Info(Status);
  SetCurrent({}, {}, {}, {}, {});
}

void AssetGroupReviewer::Spawn(std::size_t index) {
  RemoveInstance();
  const Entry& entry = Entries[index];
  const std::string position = Format("{0}/{1}", index + 1, Entries.size());
  if (!entry.Template) {
    Status = Format("[{0}] (Missing)\n路径：{1}", position, entry.Path);
    Log::Warning(Status);
    return SetCurrent("(Missing)", {}, "(Missing)", entry.Path, position);
  }
  m_Instance = Instantiate(*entry.Template, Owner());
  m_Instance->SetLocalPosition(kZero);
  m_Instance->SetLocalRotation(kNoRotation);
  m_Instance->SetLocalScale(kOne);

  // Splits "Group|Turret" into "Group" and "Turret". Without a "|" the whole text becomes the
  // type, and the std::min keeps the start of the second substr within the string, giving an empty
  // source instead of an exception.
  const std::string type = entry.Source.substr(0, entry.Source.find('|'));
  const std::string source = entry.Source.substr(std::min(type.size() + 1, entry.Source.size()));
  Status = Format("[{0}] {1}\n来源类型：{2}\n来源：{3}\n路径：{4}\n空格键：切换到下一个\n到时自动：重新加载当前", position,
                  entry.Template->Name(), type, source, entry.Path);
  Log::Info("{0} {1} {2}", type, source, entry.Path);
  SetCurrent(type, source, entry.Template->Name(), entry.Path, position);
}

void AssetGroupReviewer::SetCurrent(std::string sourceType, std::string source, std::string name, std::string path,
                                    std::string position) {
  currentSourceType = std::move(sourceType);
  currentSource = std::move(source);
  currentName = std::move(name);
  currentPath = std::move(path);
  currentPosition = std::move(position);
}

// The handle is not cleared here, so repeated calls rely on it testing false once its object is
// destroyed.
void AssetGroupReviewer::RemoveInstance() {
  if (m_Instance) m_Instance->DestroyNow();
}

}  // namespace game
