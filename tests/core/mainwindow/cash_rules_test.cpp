/*
 * Checks the rule that runs when text is written to the main window's cash caption. A written
 * amount is stored with grouping and two decimals, and depending on its size it also raises an
 * error message, marks an objective or brings up the Payback window. Text that is no amount leaves
 * the earlier money in place. Each row starts a new game, because an objective mark would
 * otherwise carry over into the next row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/objectives.h"
#include "economy/payback.h"
#include "fake_ports.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

constexpr const char* kLenderCut =
    "You looking to buy an island with all that money? Seemings as you wouldn't have any of it "
    "without me you won't be minding if I take a cut of the profits!";

// The bounds sit between neighbouring rows: 999,999.99 does not mark the objective and 1,000,000
// does; 9,999,998.99 is kept and 9,999,999 is cut to 9,000,000. A negative amount is stored but
// reports one error, even when it arrives already formatted.
TEST(CashRules, EachWriteIsCheckedAndRewrittenWithTwoDecimals) {
  const struct {
    const char* written;
    const char* stored;
    int errors;
    bool objective;
    bool lender;
  } cases[] = {
      {"400", "400.00", 0, false, false},
      {"400.00", "400.00", 0, false, false},
      {"1234567.891", "1,234,567.89", 0, true, false},
      {"1,500.5", "1,500.50", 0, false, false},
      {"1000000", "1,000,000.00", 0, true, false},
      {"999999.99", "999,999.99", 0, false, false},
      {"9999999", "9,000,000.00", 0, true, true},
      {"12,000,000", "9,000,000.00", 0, true, true},
      {"9999998.99", "9,999,998.99", 0, true, false},
      {"-5", "-5.00", 1, false, false},
      {"-5.00", "-5.00", 1, false, false},
      {"0", "0.00", 0, false, false},
  };
  for (const auto& c : cases) {
    testing::TestGame t;
    Main1& main1 = t.game.windows.Get<Main1>();
    main1.cash.caption = c.written;
    EXPECT_EQ(main1.cash.caption.get(), c.stored) << c.written;
    // The vector holds the message c.errors times, so zero errors compares with an empty list.
    EXPECT_EQ(t.desktop.systemMessage.shown, std::vector<std::string>(c.errors, "Program Error!"))
        << c.written;
    EXPECT_EQ(t.game.windows.Get<Objectives>().objBold[4], c.objective) << c.written;
    EXPECT_EQ(t.game.windows.IsShowing<Payback>(), c.lender) << c.written;
    // Without the lender the Payback window may not exist, and the pointer from Find below could
    // be null.
    if (!c.lender) continue;
    const Payback& payback = *t.game.windows.Find<Payback>();
    EXPECT_EQ(payback.otext.caption.get(), kLenderCut);
    EXPECT_FALSE(payback.payment.visible);
    EXPECT_FALSE(payback.paymentduelabel.visible);
    EXPECT_FALSE(payback.payamount.visible);
    EXPECT_TRUE(payback.payimage.visible);
  }
}

TEST(CashRules, TheCashObjectiveStaysMarkedWhenTheMoneyFalls) {
  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  main1.cash.caption = "1000000";
  main1.cash.caption = "20";
  EXPECT_EQ(main1.cash.caption.get(), "20.00");
  EXPECT_TRUE(t.game.windows.Get<Objectives>().objBold[4]);
  // The neighbouring entry stays clear, so the mark belongs to entry 4 alone.
  EXPECT_FALSE(t.game.windows.Get<Objectives>().objBold[3]);
}

// Every writer should write an amount; other text is refused and the money stays.
TEST(CashRules, TextThatIsNoAmountKeepsTheMoneyAndReportsAnError) {
  for (const char* written : {"abc", "", "12abc", "1e400"}) {
    testing::TestGame t;
    Main1& main1 = t.game.windows.Get<Main1>();
    main1.cash.caption = "250";
    main1.cash.caption = written;
    EXPECT_EQ(main1.cash.caption.get(), "250.00") << written;
    // The single message also proves that the valid write of 250 before it reported nothing.
    EXPECT_EQ(t.desktop.systemMessage.shown, std::vector<std::string>{"Program Error!"}) << written;
  }
}

}  // namespace
}  // namespace tamsel
