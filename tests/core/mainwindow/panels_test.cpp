/*
 * Clicks through the main window's three panels (lamp distance, strain picture, temperature and
 * humidity) and checks which are open and how many sounds were played. The table lists click
 * sequences as pointers to the handlers, and each runs on a new game. After the clicks, many
 * separate visible flags are reduced to three, one for each panel, and compared with the expected
 * state. The climate panel never stands open with another, and the strain picture opens only
 * together with the lamp panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "shell/blank.h"
#include "shell/helpfiles.h"

namespace tamsel {
namespace {

using Handler = void (Main1::*)();

// The defaulted comparison lets a whole state be checked at once, so a panel that wrongly stays
// open fails as surely as one that does not open.
struct Panels {
  bool lamps, strain, climate;
  bool operator==(const Panels&) const = default;
};

// Each panel's elements must agree with one another; a panel half open fails here.
Panels OpenPanels(const Main1& m) {
  // One element speaks for the panel and the others are held against it. The checks do not stop
  // the test, so every element out of step is reported.
  const bool lamps = m.showlights.visible;
  for (bool shown : {m.plight[0].visible, m.plight[1].visible, m.plight[2].visible,
                     m.potsimage.visible, m.killlights.visible, m.imagesimage2.visible})
    EXPECT_EQ(shown, lamps) << "lamp-distance panel";
  const bool strain = m.strainloadshow.visible;
  EXPECT_EQ(m.strainload.visible, strain) << "strain-picture panel";
  const bool climate = m.temploaded.visible;
  for (bool shown : {m.templabel.visible, m.templabel1.visible, m.temp.visible, m.humidity.visible,
                     m.humidlabel.visible, m.humidlabel2.visible, m.killtemp.visible})
    EXPECT_EQ(shown, climate) << "temperature and humidity panel";
  return {lamps, strain, climate};
}

struct PanelCase {
  const char* name;
  std::vector<Handler> clicks;
  Panels open;
  // The total over all the clicks of the case, not the sound of the last one.
  std::size_t sounds;
};

const Handler kLamps = &Main1::lightdistanceimage_Click;
const Handler kImages = &Main1::imagesimage_Click;
// A second images spot that belongs to the lamp panel and shows only while that is open, so the
// cases click it after the lamp tab.
const Handler kImages2 = &Main1::imagesimage2_Click;
const Handler kKillLights = &Main1::killlights_Click;
const Handler kKillTemp = &Main1::killtemp_Click;
const Handler kClimate = &Main1::tempunloaded_Click;

// The lamp and images tabs play one sound, or two when the climate panel is open; the thermometer
// tab plays two in every case, and a close spot plays one even if nothing is open. Climate then
// lamps is therefore 2 + 2 = 4, and images then climate 1 + 2 = 3.
const PanelCase kPanelCases[] = {
    {"nothing clicked", {}, {false, false, false}, 0},
    {"lamp tab", {kLamps}, {true, false, false}, 1},
    {"lamp tab twice", {kLamps, kLamps}, {true, false, false}, 2},
    {"images tab", {kImages}, {true, true, false}, 1},
    {"images tab on the lamp panel", {kLamps, kImages2}, {true, true, false}, 2},
    {"lamp close takes the strain picture too",
     {kLamps, kImages2, kKillLights},
     {false, false, false},
     3},
    {"thermometer tab", {kClimate}, {false, false, true}, 2},
    {"thermometer tab twice", {kClimate, kClimate}, {false, false, true}, 4},
    {"thermometer tab closes both others", {kImages, kClimate}, {false, false, true}, 3},
    {"images tab closes the climate panel", {kClimate, kImages}, {true, true, false}, 4},
    {"lamp tab closes the climate panel", {kClimate, kLamps}, {true, false, false}, 4},
    {"climate close", {kClimate, kKillTemp}, {false, false, false}, 3},
    {"closing what is closed", {kKillLights, kKillTemp}, {false, false, false}, 2},
};

TEST(Panels, OpenAndCloseAsTheTabsAndCloseSpotsSay) {
  for (const PanelCase& c : kPanelCases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, since open panels and the list of played sounds would carry over.
    testing::TestGame t;
    Main1& main1 = t.game.windows.Get<Main1>();
    for (Handler click : c.clicks) (main1.*click)();
    EXPECT_EQ(OpenPanels(main1), c.open);
    EXPECT_EQ(main1.imagesimage.file,
              c.open.climate ? "\\skin\\imagespaceused.bmp" : "\\skin\\images.bmp");
    EXPECT_TRUE(main1.lightdistanceimage.visible && main1.imagesimage.visible &&
                main1.tempunloaded.visible)
        << "the three tabs always show";
    ASSERT_EQ(t.desktop.sound.played.size(), c.sounds);
    for (const auto& played : t.desktop.sound.played)
      EXPECT_EQ(played, t.desktop.assets / "openclose.wav");
  }
}

TEST(Panels, AreSilentWithSoundEffectsOff) {
  testing::TestGame t;
  t.game.windows.Get<Blank>().soundeffects = false;
  Main1& main1 = t.game.windows.Get<Main1>();
  // All six handlers are clicked, each of which makes at least one sound in the cases above.
  for (Handler click : {kImages, kClimate, kLamps, kImages2, kKillLights, kKillTemp})
    (main1.*click)();
  EXPECT_TRUE(t.desktop.sound.played.empty());
}

TEST(Panels, ClosingKeepsTheSliderValuesAndAReloadClosesEverything) {
  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  main1.lightdistanceimage_Click();
  main1.plight[1].value = 7;
  main1.killlights_Click();
  EXPECT_EQ(main1.plight[1].value.get(), 7);

  // Leaves a panel open and the images tab with its other picture, so the reload has both to put
  // back.
  main1.tempunloaded_Click();
  // The checks below go through the returned reference, because the earlier one belongs to the
  // window replaced here.
  const Main1& fresh = t.ReloadMainWindow();
  EXPECT_EQ(OpenPanels(fresh), (Panels{false, false, false}));
  EXPECT_EQ(fresh.imagesimage.file, "\\skin\\images.bmp");
}

TEST(Panels, F1OnAnyWaterLineOpensHelp) {
  const struct {
    int list, keyCode;
    bool help;
  } cases[] = {{0, 112, true}, {1, 112, true}, {2, 112, true}, {1, 113, false}, {2, 13, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.list) + " key " + std::to_string(c.keyCode));
    // A help window opened by an earlier case would still be showing, and the cases that expect
    // none would fail.
    testing::TestGame t;
    t.game.windows.Get<Main1>().infolist_KeyDown(c.list, c.keyCode, 0);
    EXPECT_EQ(t.game.windows.IsShowing<Helpfiles>(), c.help);
  }
}

}  // namespace
}  // namespace tamsel
