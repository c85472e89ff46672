/*
 * Checks the numeric codes of light cycles, the rows offered in a cycle list, and how a cycle
 * picked in one slot reaches the others. A pick passes from the shown text to its copy and to the
 * code, and slots whose lamp texts are equal receive the same three values. Writing a code spreads
 * it too, even without a pick, so the lamp texts must be in place before codes are written.
 */
#include "climate/light_cycles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

TEST(CycleCodeOfText, MapsEveryCycleTextAndNothingElse) {
  // For the hours 24 to 1 the code is 26 minus the hours of light: 18/06 gives 8 and 09/15 gives
  // 17. The empty text and 00/00 share code 1, and OFF has 26. By the same sum 25/-1 would give 1,
  // but it is not in the table and gets no code.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {{"", 1},
                                                                         {"00/00", 1},
                                                                         {"24/00", 2},
                                                                         {"18/06", 8},
                                                                         {"14/10", 12},
                                                                         {"13/11", 13},
                                                                         {"12/12", 14},
                                                                         {"10/14", 16},
                                                                         {"09/15", 17},
                                                                         {"01/23", 25},
                                                                         {"OFF", 26},
                                                                         {"9/15", std::nullopt},
                                                                         {"off", std::nullopt},
                                                                         {"12/12 ", std::nullopt},
                                                                         {"25/-1", std::nullopt}};
  for (const auto& [text, code] : cases) EXPECT_EQ(CycleCodeOfText(text), code) << text;
}

TEST(FillLightCycleList, PutsInTheRowsOfEachKind) {
  struct Case {
    CycleListKind kind;
    size_t rows;
    std::string first, beforeLast, shown;
  };
  // The vegetative list holds 24 cycles and OFF, which makes 25 rows; the flowering one starts at
  // 12/12 and has 12 and OFF. The switch list has one row more, 13/11, and is the only kind that
  // replaces the shown text, with 12/12.
  const std::vector<Case> cases = {
      {CycleListKind::VegetativeList, 25, "24/00", "01/23", "18/06"},
      {CycleListKind::FloweringList, 13, "12/12", "01/23", "18/06"},
      {CycleListKind::SwitchFloweringList, 14, "13/11", "01/23", "12/12"},
  };
  for (const Case& c : cases) {
    testing::TestGame t;
    ComboBox& cycle = t.game.windows.Get<Main1>().pcycle[2];
    cycle.list = {"stale"};
    cycle.text = "18/06";
    FillLightCycleList(t.game, 2, c.kind);
    ASSERT_EQ(cycle.list.size(), c.rows);
    EXPECT_EQ(cycle.list.front(), c.first);
    EXPECT_EQ(cycle.list[c.rows - 2], c.beforeLast);
    EXPECT_EQ(cycle.list.back(), "OFF");
    EXPECT_EQ(cycle.text, c.shown);
    EXPECT_FALSE(cycle.enabled);  // only the lamp choice opens it
  }
}

TEST(CycleMirror, TurnsACodeWrittenIntoItIntoItsText) {
  // Single-digit hours come out without a leading zero, so code 17 reads 9/15 here while the cycle
  // table knows only 09/15. Anything that is not exactly a code from 0 to 26, such as 05 or 27,
  // stays as written.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"5", "21/03"},     {"17", "9/15"}, {"25", "1/23"}, {"16", "10/14"},
      {"2", "24/00"},     {"0", ""},      {"1", "00/00"}, {"26", "OFF"},
      {"12/12", "12/12"}, {"27", "27"},   {"05", "05"},   {"-1", "-1"}};
  for (const auto& [written, shown] : cases) {
    testing::TestGame t;
    Main1& main1 = t.game.windows.Get<Main1>();
    // A different text goes in first, so that the write under test is a change even for the row
    // that ends up empty.
    main1.coverme2[1] = "something else";
    main1.coverme2[1] = written;
    EXPECT_EQ(main1.coverme2[1].get(), shown) << written;
  }
}

// Each slot's lamp and shown cycle; the pick is made in one slot.
class CyclePick : public ::testing::Test {
 protected:
  // The lamp text goes in before the code, because a changed code is copied at once to the slots
  // showing the same lamp; in the other order it would spread by the old lamp text.
  void Set(int slot, const std::string& lamp, const std::string& cycle, const std::string& code) {
    main1.psource[slot].text = lamp;
    main1.pcycle[slot].text = cycle;
    main1.item[slot] = code;
  }
  void Pick(int slot, const std::string& cycle) {
    main1.pcycle[slot].text = cycle;
    main1.pcycle_ItemClick(slot, cycle, 1);
  }
  void Expect(int slot, const std::string& cycle, const std::string& code) {
    EXPECT_EQ(main1.pcycle[slot].text, cycle) << "slot " << slot;
    EXPECT_EQ(main1.coverme2[slot].get(), cycle) << "slot " << slot;
    EXPECT_EQ(main1.item[slot].get(), code) << "slot " << slot;
  }

  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
};

TEST_F(CyclePick, GivesTheChosenSlotTheCodeOfItsText) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"OFF", "26"}, {"13/11", "13"}, {"12/12", "14"}, {"01/23", "25"}, {"24/00", "2"}};
  // Three different lamps keep the slots apart, so the code checked comes from the pick in slot 0
  // alone.
  Set(0, "400w HPS", "", "0");
  Set(1, "600w MH", "", "0");
  Set(2, "70w MH", "", "0");
  for (const auto& [cycle, code] : cases) {
    Pick(0, cycle);
    Expect(0, cycle, code);
  }
}

TEST_F(CyclePick, SlotsUnderTheSameLampShareTextAndCode) {
  Set(0, "400w HPS", "20/04", "6");
  Set(1, "400w HPS", "20/04", "6");
  Set(2, "600w MH", "18/06", "3");  // an outdated code: it is recomputed from the text
  // The pick also recomputes slot 2, which is under another lamp: 18/06 gives 26 - 18 = 8 in place
  // of the outdated 3.
  Pick(1, "12/12");
  Expect(0, "12/12", "14");
  Expect(1, "12/12", "14");
  EXPECT_EQ(main1.pcycle[2].text, "18/06");
  EXPECT_EQ(main1.item[2].get(), "8");
}

TEST_F(CyclePick, APickUnderALampAllThreeShareReachesEverySlot) {
  // Each slot takes a turn as the chosen one, so the spreading cannot depend on the order in which
  // the slots are visited.
  for (int chosen = 0; chosen < 3; ++chosen) {
    for (int slot = 0; slot < 3; ++slot) Set(slot, "1000w HPS", "18/06", "8");
    Pick(chosen, "OFF");
    for (int slot = 0; slot < 3; ++slot) Expect(slot, "OFF", "26");
  }
}

TEST_F(CyclePick, RecomputesSlotsWithoutAPickFromTheirOwnText) {
  Set(0, "400w HPS", "", "0");
  Set(1, "150w MH", "", "19");  // the code a load left behind
  Set(2, "250w MH", "bad", "7");
  Pick(0, "18/06");
  EXPECT_EQ(main1.item[1].get(), "1");
  EXPECT_EQ(main1.item[2].get(), "7");  // a text outside the table keeps its code
  EXPECT_EQ(main1.pcycle[2].text, "bad");
}

TEST_F(CyclePick, CodesSpreadToSlotsWhoseLampTextsAreEqual) {
  // As the loader writes them: no lamp shown anywhere, so every slot shares.
  main1.item[0] = "8";
  main1.item[1] = "14";
  main1.item[2] = "26";
  // Each write spread to all three slots, so the last one, 26, is left everywhere.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(main1.item[slot].get(), "26");

  main1.psource[2].text = "600w HPS";
  // Slot 2 now shows a lamp of its own, so its 5 stays there.
  main1.item[2] = "5";
  EXPECT_EQ(main1.item[0].get(), "26");
  EXPECT_EQ(main1.item[1].get(), "26");
}

TEST_F(CyclePick, WritingTheSameCodeAgainCopiesNothing) {
  Set(0, "400w HPS", "", "4");
  Set(1, "600w HPS", "", "9");
  main1.psource[1].text = "400w HPS";
  // Slot 0 already holds 4, so this write is no change and sets off no copy, though the lamps are
  // equal by now. Slot 1 therefore keeps its 9.
  main1.item[0] = "4";
  EXPECT_EQ(main1.item[1].get(), "9");
}

}  // namespace
}  // namespace tamsel
