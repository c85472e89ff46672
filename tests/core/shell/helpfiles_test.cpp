/*
 * Opens the help window on the topic files of the source tree and works its two lists. A click in
 * the first list fills the second with the topics of that section, and a click in the second loads
 * the styled text of a topic, so the order of the two clicks matters. One test puts an asset
 * folder of its own in place to see what a missing or empty file shows.
 */
#include "shell/helpfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "fake_ports.h"
#include "shell/rtf_reader.h"

namespace tamsel {
namespace {

using Items = std::vector<std::string>;

struct HelpWindow : ::testing::Test {
  testing::TestGame t;
  // Only the assets folder is replaced; the data folder stays that of the fake desktop.
  void SetUp() override { t.game.folders = Folders(TAMSEL_SOURCE_ASSET_DIR, t.desktop.data); }
  Helpfiles& help() { return t.game.windows.Get<Helpfiles>(); }
  void Choose(const std::string& section, const std::string& topic) {
    help().topiclist_Click(Row(help().topiclist, section));
    // This row can be looked up only now, because the click above has just filled the second list.
    help().topiclist2_Click(Row(help().topiclist2, topic));
  }
  static int Row(const ListBox& list, const std::string& text) {
    for (int row = 0; row < static_cast<int>(list.items.size()); ++row)
      if (list.items[row] == text) return row;
    // The failure is recorded but does not stop the test, so the -1 goes on to a click handler.
    ADD_FAILURE() << "no row " << text;
    return -1;
  }
};

TEST_F(HelpWindow, OpensOnTheFiveSectionsAndThePrompt) {
  EXPECT_EQ(help().topiclist.items, (Items{"Tutorials", "Windows explained", "Equipment",
                                           "Main screen features", "Plant problems"}));
  EXPECT_EQ(help().topiclist2.items, Items{"Select help section above"});
  EXPECT_FALSE(help().thetextVisible);
  // Clicking the prompt row does make the text area visible, but leaves it without text.
  help().topiclist2_Click(0);  // the prompt names no topic
  EXPECT_TRUE(help().thetextVisible);
  EXPECT_TRUE(help().thetext.empty());
}

TEST_F(HelpWindow, EquipmentListsItsFourTopicsInOrder) {
  help().topiclist_Click(2);
  EXPECT_EQ(help().topiclist2.items, (Items{"Fan", "Humidifier", "Mini heater", "pH tester"}));
}

TEST_F(HelpWindow, HumidityUnderEitherSectionShowsTheSameTopic) {
  Choose("Plant problems", "Humidity");
  const StyledDocument fromProblems = help().thetext;
  // Cleared so that the second choice has to load the topic itself; text left from the first would
  // match anyway.
  help().thetext = {};
  Choose("Main screen features", "Humidity");
  EXPECT_FALSE(fromProblems.empty());
  EXPECT_EQ(help().thetext, fromProblems);
}

TEST_F(HelpWindow, AnotherSectionKeepsTheTopicOnView) {
  Choose("Equipment", "Fan");
  const StyledDocument fan = help().thetext;
  // Row 0 is Tutorials. Changing the section replaces the list of topics but not the text on view.
  help().topiclist_Click(0);
  EXPECT_EQ(help().thetext, fan);
}

// A topic whose file is gone, or reads as nothing, says so and how to get it back.
TEST_F(HelpWindow, AMissingOrEmptyTopicFileSaysHowToGetItBack) {
  const std::filesystem::path assets =
      std::filesystem::temp_directory_path() / "tamsel_helpfiles_missing_test";
  std::filesystem::remove_all(assets);
  std::filesystem::create_directories(assets / "helpfiles");
  // The temporary stream creates the file and closes it at zero length. No fan.rtf is written, so
  // the loop meets one missing file and one empty file.
  std::ofstream(assets / "helpfiles" / "humidity.rtf");  // empty
  t.game.folders = Folders(assets, t.desktop.data);
  for (const auto& [section, topic, file] :
       {std::tuple{"Equipment", "Fan", "fan.rtf"},
        std::tuple{"Plant problems", "Humidity", "humidity.rtf"}}) {
    Choose(section, topic);
    EXPECT_TRUE(help().thetextVisible);
    // This has to stop the test on failure, since the lines below index both paragraphs: first the
    // title, then the notice.
    ASSERT_EQ(help().thetext.paragraphs.size(), 2u) << topic;
    EXPECT_EQ(help().thetext.paragraphs[0].runs.at(0).text, topic);
    const std::string& notice = help().thetext.paragraphs[1].runs.at(0).text;
    EXPECT_NE(notice.find("missing"), std::string::npos) << notice;
    EXPECT_NE(notice.find(std::string("helpfiles/") + file), std::string::npos) << notice;
    EXPECT_NE(notice.find("Reinstalling"), std::string::npos) << notice;
  }
}

TEST_F(HelpWindow, TheCloseButtonDiscardsIt) {
  Choose("Equipment", "Fan");
  help().Image1_Click();
  EXPECT_EQ(t.game.windows.Find<Helpfiles>(), nullptr);
  // help() loads a new window here, and its second list is back at the prompt.
  EXPECT_EQ(help().topiclist2.items, Items{"Select help section above"});
}

TEST_F(HelpWindow, RowsNoWindowCanSendDoNothing) {
  // The five sections are rows 0 to 4, so 5 is the first row past the end.
  help().topiclist_Click(5);
  help().topiclist2_Click(-1);
  EXPECT_EQ(help().topiclist2.items, Items{"Select help section above"});
  EXPECT_FALSE(help().thetextVisible);
}

// Every caption of every section opens a topic we wrote, with a title and text.
TEST_F(HelpWindow, EveryTopicHasItsFile) {
  for (int section = 0; section < 5; ++section) {
    help().topiclist_Click(section);
    for (const std::string& caption : Items(help().topiclist2.items)) {
      const std::string file = std::string(HelpTopicFile(caption));
      ASSERT_FALSE(file.empty()) << caption;
      const StyledDocument topic = ReadRtfFile(t.game.folders.Asset("\\helpfiles\\" + file));
      // A missing file reads as a document with no paragraphs, so this check fails for it too.
      EXPECT_GE(topic.paragraphs.size(), 3u) << file;
    }
  }
}

}  // namespace
}  // namespace tamsel
