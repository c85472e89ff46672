#include "shell/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tamsel {
namespace {

using Names = std::vector<std::string>;
namespace fs = std::filesystem;

const Names kTracks{"\\music\\track1.wma", "\\music\\track2.wma", "\\music\\track3.wma"};

// Every topic the help window lists is written, and only the built tracks are not
// among the hand-written assets.
TEST(DataFiles, EveryNamedHelpTopicIsWritten) {
  EXPECT_EQ(MissingDataFiles(Folders(TAMSEL_SOURCE_ASSET_DIR, "/nonexistent/data")), kTracks);
}

TEST(DataFiles, NamesThirtyTopicsEachOnceAndTheThreeTracks) {
  const Names names = NamedDataFiles();
  ASSERT_EQ(names.size(), 33u);
  EXPECT_EQ(Names(names.end() - 3, names.end()), kTracks);
  for (auto name = names.begin(); name != names.end(); ++name)
    EXPECT_EQ(std::count(name, names.end(), *name), 1) << *name;
}

// An asset folder with every named file but the ones a case leaves out, or puts
// there as a folder instead of a file.
TEST(DataFiles, NamesWhatIsMissingFromTheAssetFolder) {
  const fs::path folder = fs::temp_directory_path() / "tamsel_data_files_test";
  struct Case {
    Names absent;
    Names folders;
  };
  const Case cases[] = {
      {{}, {}},
      {{"\\helpfiles\\humidifier.rtf"}, {}},
      {{"\\music\\track2.wma"}, {"\\music\\track2.wma"}},
      {kTracks, {}},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    const Folders folders(folder, "/nonexistent/data");
    for (const std::string& name : NamedDataFiles()) {
      const fs::path path = folders.Asset(name);
      fs::create_directories(path.parent_path());
      if (std::count(c.folders.begin(), c.folders.end(), name)) fs::create_directory(path);
      else if (!std::count(c.absent.begin(), c.absent.end(), name)) std::ofstream(path) << "x";
    }
    EXPECT_EQ(MissingDataFiles(folders), c.absent);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tamsel
