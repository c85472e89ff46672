#include "shell/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {
namespace {

using Names = std::vector<std::string>;
namespace fs = std::filesystem;

const Names kTracks{"\\music\\track1.wma", "\\music\\track2.wma", "\\music\\track3.wma"};
// Generated pictures are named with either kind of slash.
constexpr std::string_view kGenerated[] = {"\\skin\\images.bmp", "art/close.bmp"};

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

// An asset folder with every named and generated file but the ones a case leaves out,
// or puts there as a folder instead of a file.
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
      {{"art/close.bmp"}, {}},
      {{"\\music\\track1.wma", "\\skin\\images.bmp"}, {"\\skin\\images.bmp"}},
  };
  Names everyName = NamedDataFiles();
  everyName.insert(everyName.end(), std::begin(kGenerated), std::end(kGenerated));
  for (const Case& c : cases) {
    fs::remove_all(folder);
    const Folders folders(folder, "/nonexistent/data");
    for (const std::string& name : everyName) {
      const fs::path path = folders.Asset(name);
      fs::create_directories(path.parent_path());
      if (std::count(c.folders.begin(), c.folders.end(), name))
        fs::create_directory(path);
      else if (!std::count(c.absent.begin(), c.absent.end(), name))
        std::ofstream(path) << "x";
    }
    EXPECT_EQ(MissingDataFiles(folders, kGenerated), c.absent);
  }
  fs::remove_all(folder);
}

// One message for the player, whatever is missing: paths below the folder with "/", at most
// five of them, and what to do.
TEST(DataFiles, TellsThePlayerOnceWhatIsMissing) {
  const fs::path folder = fs::temp_directory_path() / "tamsel_data_message_test";
  fs::create_directories(folder);
  const Folders folders(folder, "/nonexistent/data");
  const std::string where = folder.generic_string();
  struct Case {
    Names missing;
    std::string message;
  };
  const Case cases[] = {
      {{}, ""},
      {{"\\helpfiles\\fan.rtf"},
       "a file of the game is missing from " + where +
           ": helpfiles/fan.rtf. The game runs "
           "without it; reinstalling the game should bring it back."},
      {{"\\a.bmp", "\\skin\\b.bmp", "art/c.bmp", "\\d.wav", "\\e\\f.bmp", "\\g.bmp", "\\h.bmp"},
       "7 files of the game are missing from " + where +
           ": a.bmp, skin/b.bmp, art/c.bmp, d.wav, "
           "e/f.bmp and 2 more. The game runs without them; reinstalling the game should bring "
           "them "
           "back."},
  };
  for (const Case& c : cases) EXPECT_EQ(MissingDataMessage(folders, c.missing), c.message);
  fs::remove_all(folder);
  EXPECT_EQ(MissingDataMessage(folders, NamedDataFiles()),
            "the game's data folder " + where +
                " is missing. The game runs without its pictures, "
                "sounds, music and help; reinstalling the game should bring them back.");
}

}  // namespace
}  // namespace tamsel
