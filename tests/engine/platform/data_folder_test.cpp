/// The data folder's place and its lock.
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace engine {
namespace {

TEST(DataFolder, RefusesASecondHolderUntilTheFirstLetsGo) {
  const TemporaryFolder root;
  {
    // The folder is locked as long as this object lives, so the block must end before the last
    // line can succeed. The refusal holds within one process too.
    const DataFolder first(root / "new/folder");
    EXPECT_THROW(DataFolder(root / "new/folder"), std::runtime_error);
    EXPECT_EQ(DataFolder::Current(), root / "new/folder");
  }
  EXPECT_NO_THROW(DataFolder(root / "new/folder"));
}

TEST(DataFolder, FollowsTheXdgRules) {
  setenv("HOME", "/home/ada", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DataFolder::DefaultFor("game"), "/data/game");
  // The XDG rules call for a relative path to be ignored, which leaves the default below HOME.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(DataFolder::DefaultFor("game"), "/home/ada/.local/share/game");
}

}  // namespace
}  // namespace engine
