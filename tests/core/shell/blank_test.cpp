/*
 * Clicks items of the Blank window's menu through ClickMenuItem and reads back what changed: item
 * states, windows on show, the focus request and the words written to the music player's command
 * box. The item states live in the Blank window and are lost when it is discarded, while the
 * command box belongs to FrmPlayer and outlives it. A click takes effect only if the item and its
 * parent are both enabled. The tests run in a started game, except the last.
 */
#include "shell/blank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "climate/equipment.h"
#include "economy/objectives.h"
#include "economy/payback.h"
#include "fake_ports.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "mainwindow/newgame.h"
#include "mainwindow/omsgbox.h"
#include "shell/blank_menu.h"
#include "shell/frmplayer.h"
#include "shell/helpfiles.h"

namespace tamsel {
namespace {

// A game under way.
struct BlankTest : ::testing::Test {
  // Without a started game the main window gives way to the new-game dialog, and the checks that
  // Main1 is showing would fail.
  BlankTest() { t.game.gameStarted = true; }
  Blank& blank() { return t.game.windows.Get<Blank>(); }
  void Click(std::string_view name) { ClickMenuItem(blank(), name); }
  const MenuItem& Item(std::string_view name) {
    for (const MenuItem& item : BlankMenu())
      if (item.name == name) return item;
    throw std::runtime_error("no menu item " + std::string(name));
  }
  // The qualifier is needed: inside the struct this member hides the free function of the same
  // name.
  bool Enabled(std::string_view name) { return tamsel::Enabled(blank(), Item(name)); }
  bool Checked(std::string_view name) { return tamsel::Checked(blank(), Item(name)); }
  // Every change of the music player's command box; the first empty write changes nothing.
  void RecordPlayerCommands() {
    FrmPlayer& player = t.game.windows.Get<FrmPlayer>();
    // The recording hangs on this one FrmPlayer: a test may hide it, but a discarded window would
    // take the callback along and a new one would go unrecorded.
    player.command.OnChange([this, &player] { commands.push_back(player.command.get()); });
  }

  testing::TestGame t;
  std::vector<std::string> commands;
};

TEST_F(BlankTest, TheMenuTreeInDisplayOrderWithItsDesignStates) {
  struct Row {
    const char* name;
    const char* caption;
    const char* parent;
    bool enabled = true;
    bool checked = false;
  };
  const std::vector<Row> expected = {
      {"file", "File", ""},
      {"new", "New Game", "file"},
      {"open", "Open Game", "file"},
      {"save", "Save Game", "file"},
      {"exit", "Exit", "file"},
      {"view", "View", ""},
      {"codes", "Codes", "view"},
      {"seedstock1", "Seed Stock", "view"},
      {"breedinglabb", "Breeding Lab", "view"},
      {"stash", "Stash & Harvesting", "view"},
      {"payoffloan", "Loan Details", "view"},
      {"objectives1", "Objectives", "view"},
      {"water", "Watering & Nutrients", "view"},
      {"music", "Music", ""},
      {"soundeffects", "Sound Effects On/Off", "music", true, true},
      {"musicon", "Music On/Off", "music", true, true},
      {"nexttrack", "Next Track", "music"},
      {"previoustrack", "Previous Track", "music"},
      {"vol", "Volume", "music"},
      {"high", "High", "vol"},
      {"normal", "Normal", "vol"},
      {"low", "Low", "vol"},
      {"settings", "Settings", ""},
      {"humidifier", "Humidifier", "settings", false},
      {"humidon", "On", "humidifier", false},
      {"humidoff", "Off", "humidifier"},
      {"fan", "Fan Speed", "settings", false},
      {"fan1", "1", "fan"},
      {"fan2", "2", "fan"},
      {"fan3", "3", "fan"},
      {"fan4", "4", "fan"},
      {"fan5", "5", "fan"},
      {"fanoff", "Off", "fan", false},
      {"heater", "Heater", "settings", false},
      {"heater1", "1", "heater"},
      {"heater2", "2", "heater"},
      {"heater30", "3", "heater"},
      {"heater40", "4", "heater"},
      {"heater5", "5", "heater"},
      {"heateroff", "Off", "heater", false},
      {"help", "Help", ""},
      {"topics", "Help Topics", "help"},
      {"buyonline", "Buy Seeds Online", "help"},
      {"disclaimer", "Disclaimer", "help"},
      {"aboutus", "Credits", "help"},
  };
  const auto menu = BlankMenu();
  ASSERT_EQ(menu.size(), expected.size());
  for (std::size_t i = 0; i < menu.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(menu[i].name, expected[i].name);
    EXPECT_EQ(menu[i].caption, expected[i].caption);
    EXPECT_EQ(menu[i].parent, expected[i].parent);
    // Reads the item's own flag, not its parent's: fan1 counts as enabled although fan is not.
    EXPECT_EQ(tamsel::Enabled(blank(), menu[i]), expected[i].enabled);
    EXPECT_EQ(tamsel::Checked(blank(), menu[i]), expected[i].checked);
  }
}

TEST_F(BlankTest, SimulationGamesAreRefusedTheStashAndTheObjectivesByAnExactTest) {
  const struct {
    const char* gametype;
    bool refused;
  } cases[] = {{"sim", true}, {"full", false}, {"Sim", false}, {"sim ", false}};
  // Only the text "sim", in that case and without a trailing space, is refused; "Sim" and "sim "
  // open the window just as "full" does.
  for (const auto& c : cases) {
    for (const char* item : {"stash", "objectives1"}) {
      SCOPED_TRACE(std::string(c.gametype) + " " + item);
      // A game for each pair, eight in all, so a window left showing by one click cannot answer
      // for the next.
      testing::TestGame game;
      game.game.gameStarted = true;
      Blank& blank = game.game.windows.Get<Blank>();
      game.game.windows.Get<Data>().gametype = c.gametype;
      ClickMenuItem(blank, item);
      auto& windows = game.game.windows;
      EXPECT_TRUE(windows.IsShowing<Main1>());
      EXPECT_EQ(windows.IsShowing<Omsgbox>(), c.refused);
      if (c.refused) {
        EXPECT_EQ(windows.Get<Omsgbox>().otext.caption.get(),
                  "This feature is not for simulation mode.");
      }
      const bool shown = item == std::string("stash") ? windows.IsShowing<Stashharvest>()
                                                      : windows.IsShowing<Objectives>();
      EXPECT_EQ(shown, !c.refused);
    }
  }
}

TEST_F(BlankTest, FanSpeedThreeFromOffBecomesTheOneDisabledItem) {
  blank().fanEnabled = true;  // bought: "Off" is current
  Click("fan3");
  EXPECT_FALSE(Enabled("fan3"));
  // fanoff starts disabled as the current speed, so finding it enabled shows that the old choice
  // was released.
  for (const char* other : {"fan1", "fan2", "fan4", "fan5", "fanoff"})
    EXPECT_TRUE(Enabled(other)) << other;
  EXPECT_EQ(FanSpeed(t.game), 3);
  EXPECT_TRUE(Enabled("fan")) << "the parent is not touched";
  EXPECT_TRUE(t.game.windows.IsShowing<Main1>());
}

TEST_F(BlankTest, ItemsOutOfReachDoNothing) {
  // fan3 itself is enabled here; its disabled parent stops the click.
  Click("fan3");  // no fan owned
  EXPECT_EQ(FanSpeed(t.game), 0);
  blank().payoffloanEnabled = false;
  Click("payoffloan");
  EXPECT_FALSE(t.game.windows.IsShowing<Payback>());
  blank().viewEnabled = false;  // as the game over leaves it
  Click("water");
  // This also covers the two earlier clicks: an item out of reach does not even raise the main
  // window.
  EXPECT_FALSE(t.game.windows.IsShowing<Main1>());
}

TEST_F(BlankTest, MusicItemsSendTheirWordsAfterAnEmptyOne) {
  RecordPlayerCommands();
  // The music starts checked, so this first click turns it off; the box is still empty, and the
  // empty word before "off" goes unrecorded.
  Click("musicon");
  EXPECT_FALSE(Checked("musicon"));
  EXPECT_FALSE(t.game.windows.IsShowing<FrmPlayer>());
  Click("nexttrack");  // checks the music again
  EXPECT_TRUE(Checked("musicon"));
  EXPECT_TRUE(t.game.windows.IsShowing<FrmPlayer>());
  Click("low");
  Click("low");
  // The empty word in between makes the second "low" a change too; without it the same text twice
  // would be recorded once.
  EXPECT_EQ(commands, (std::vector<std::string>{"off", "", "next", "", "low", "", "low"}));
  t.game.windows.Hide<FrmPlayer>();
  // The first click unchecks the music, the second checks it and brings back the hidden player.
  Click("musicon");
  Click("musicon");
  EXPECT_TRUE(Checked("musicon"));
  EXPECT_TRUE(t.game.windows.IsShowing<FrmPlayer>()) << "music on shows the player";
  EXPECT_EQ(commands.back(), "on");
  EXPECT_TRUE(t.game.windows.IsShowing<Main1>());
}

TEST_F(BlankTest, ANewMenuBarShowsBothSwitchesOnWhileThePlayerKeepsItsState) {
  RecordPlayerCommands();
  Click("soundeffects");
  Click("musicon");
  EXPECT_FALSE(Checked("soundeffects"));
  // blank() fetches the window at each call, so the next line gets a newly made one with the
  // design states; a reference kept from before would dangle.
  t.game.windows.Discard<Blank>();
  EXPECT_TRUE(Checked("soundeffects"));
  EXPECT_TRUE(Checked("musicon"));
  Click("musicon");  // the music was off already, yet the item sends "off" again
  // The sound effects click adds nothing: that switch does not go through the player's box.
  EXPECT_EQ(commands, (std::vector<std::string>{"off", "", "off"}));
}

TEST_F(BlankTest, TheBreedingLabUnlocksOnlyNameBoxesReadingInput) {
  Breedinglab& lab = t.game.windows.Get<Breedinglab>();
  // Places 0 and 4 hold the exact word and come out unlocked; "input" at place 1 differs by case
  // and comes out locked.
  const char* names[] = {"Input", "input", "None", "Kush", "Input"};
  for (int place = 0; place < 5; ++place) lab.newname[place] = names[place];
  Click("breedinglabb");
  EXPECT_EQ(lab.newnameLocked, (std::array<bool, 5>{false, true, true, true, false}));
  EXPECT_TRUE(lab.Visible());
  EXPECT_EQ(t.game.windows.TakeFocusRequest(), &lab) << "the lab comes in front of the main window";
}

TEST_F(BlankTest, ABackdropClickGivesTheLoanWindowTheFocusWhileItShows) {
  blank().Form_Click();
  EXPECT_TRUE(t.game.windows.IsShowing<Main1>());
  EXPECT_EQ(t.game.windows.TakeFocusRequest(), &t.game.windows.Get<Main1>());

  // Hidden first, so that the check below can tell whether the click brings it back.
  t.game.windows.Hide<Main1>();
  t.game.windows.Show<Payback>();
  blank().Image1_DblClick();
  EXPECT_FALSE(t.game.windows.IsShowing<Main1>());
  EXPECT_EQ(t.game.windows.TakeFocusRequest(), &t.game.windows.Get<Payback>());
}

// Before a game starts the main window, as it takes the focus, makes way for the
// new-game dialog: the menu's window comes up over the dialog, and nothing else.
TEST_F(BlankTest, BeforeAGameStartsTheMenuLeavesTheNewGameDialogInFront) {
  // "high" sits below vol, itself below music, so a nested item is tried as well.
  for (const std::string_view item : {"topics", "codes", "seedstock1", "payoffloan", "high"}) {
    testing::TestGame fresh;
    WindowRegistry& windows = fresh.game.windows;
    windows.Show<Newgame>();
    ClickMenuItem(windows.Get<Blank>(), item);
    EXPECT_FALSE(windows.IsShowing<Main1>()) << item;
    EXPECT_TRUE(windows.IsShowing<Newgame>()) << item;
  }
  testing::TestGame fresh;
  fresh.game.windows.Show<Newgame>();
  ClickMenuItem(fresh.game.windows.Get<Blank>(), "topics");
  EXPECT_EQ(fresh.game.windows.TakeFocusRequest(), &fresh.game.windows.Get<Helpfiles>());
}

}  // namespace
}  // namespace tamsel
