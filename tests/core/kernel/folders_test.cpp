/*
 * Tests how Folders turns the game's names, written with either slash, into paths below the asset
 * folder or the data folder. An asset's path keeps the case of its letters, and a parent part in a
 * name is dropped.
 */
#include "kernel/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tamsel {
namespace {

TEST(Folders, TurnsGameNamesIntoPathsBelowTheirFolder) {
  const Folders folders("/opt/tamsel", "/home/p/.local/share/tamsel");
  const struct {
    const char* name;
    const char* path;
  } cases[] = {
      {"\\skin\\buttonsinfo.bmp", "/opt/tamsel/skin/buttonsinfo.bmp"},
      {"/skin/transbox.gif", "/opt/tamsel/skin/transbox.gif"},
      {"\\images\\growth\\10\\151.bmp", "/opt/tamsel/images/growth/10/151.bmp"},
      {"\\12.wav", "/opt/tamsel/12.wav"},
      {"\\..\\..\\etc\\passwd", "/opt/tamsel/etc/passwd"},
      {"Image.BMP", "/opt/tamsel/Image.BMP"},
  };
  for (const auto& c : cases) EXPECT_EQ(folders.Asset(c.name).string(), c.path) << c.name;
}

TEST(Folders, TheDataFolderFollowsXdgAndIsCreatedOnFirstUse) {
  const auto scratch = std::filesystem::temp_directory_path() / "tamsel-folders-test";
  // A folder left by an earlier run would make the check that nothing exists yet fail.
  std::filesystem::remove_all(scratch);
  ::setenv("XDG_DATA_HOME", scratch.c_str(), 1);
  const Folders folders("/opt/tamsel", Folders::DefaultDataFolder());
  EXPECT_EQ(folders.DataFolder(), scratch / "tamsel");
  EXPECT_FALSE(std::filesystem::exists(folders.DataFolder()));
  // Asking for a file's path is what creates the folder, while DataFolder() merely names it.
  EXPECT_EQ(folders.Data("\\tg.txt"), scratch / "tamsel" / "tg.txt");
  EXPECT_TRUE(std::filesystem::is_directory(folders.DataFolder()));
  ::unsetenv("XDG_DATA_HOME");
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace tamsel
