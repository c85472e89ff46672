/*
 * Follows a loan from its schedule of payments to being paid off or ending the game.
 * AdvanceLoanSchedule sets an amount due and a countdown when certain hours are reached,
 * ShowLoanStatus turns the two into advice text, and a click in the Payback window lowers the due
 * amount, the balance and the cash together. The state is spread over windows: balance and due
 * amount in Payback, countdown and clock in Data, cash and advice in Main1. The last test presses
 * the real step button to show that a missed deadline stops the step and leads back to a new game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/payback.h"
#include "fake_ports.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/newgame.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

constexpr const char* kFirstDue = "Your first payment is now due. You've got 30 days to pay up...";

// A "full" game with a loan of 400.00 and 1,000.00 in cash.
class LoanTest : public ::testing::Test {
 protected:
  LoanTest() {
    payback().loan = "400.00";
    main1().cash.caption = "1,000.00";
  }
  // Get builds a window that is missing, so after a discard this returns a fresh Payback with
  // nothing due.
  Payback& payback() { return t.game.windows.Get<Payback>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  const std::string& advice() { return main1().info.caption.get(); }
  const std::string& countdown() { return data().paybacktime.get(); }
  // One step of the schedule at the given game hour.
  void ScheduleAt(const char* hour) {
    // Sets the clock by hand and runs this one rule, so a test can jump over the hours between two
    // payments.
    data().time = hour;
    AdvanceLoanSchedule(t.game);
  }
  void StatusAfterStep() {
    // The loan text replaces this idle line even early on; other advice keeps its place until the
    // countdown has dropped below 12.
    main1().info.caption = "Update Complete";
    ShowLoanStatus(t.game);
  }
  // The player's click on the pay button: an input event of its own, so what the
  // ordinary box said before has been read.
  void Pay(const char* amount) {
    t.game.windows.BeginEvent();
    payback().payamount.caption = amount;
    payback().payimage_Click();
  }
  std::string OrdinaryText() { return t.game.windows.Get<Omsgbox>().otext.caption.get(); }

  testing::TestGame t;
};

// The shares are 15 % of 400.00 = 60, then 35 % of the 340.00 left = 119, then the whole rest. The
// test pays each share before moving on, so the next one starts with a countdown of its own.
TEST_F(LoanTest, ThePaymentsFallDueOnTheirHours) {
  ScheduleAt("1596");
  EXPECT_EQ(payback().payment.caption.get(), "0");
  ScheduleAt("1608");
  EXPECT_TRUE(payback().Visible());
  EXPECT_EQ(payback().otext.caption.get(), kFirstDue);
  EXPECT_EQ(payback().payment.caption.get(), "60");
  // The countdown is in 12-hour steps: 60 steps are 30 days.
  EXPECT_EQ(countdown(), "60");
  StatusAfterStep();
  EXPECT_EQ(advice(),
            "A payment of 60.00 is due from your 400.00 loan. You have 30 days to make this "
            "payment.");
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo2.bmp");
  ScheduleAt("1620");
  // 59 steps are 29.5 days, and the text rounds down to 29.
  EXPECT_EQ(countdown(), "59");
  StatusAfterStep();
  EXPECT_EQ(advice(),
            "A payment of 60.00 is due from your 400.00 loan. You have 29 days to make this "
            "payment.");

  Pay("60");
  ScheduleAt("3048");
  EXPECT_EQ(payback().otext.caption.get(),
            "Your next payment is now due. You've got 30 days to pay up...");
  EXPECT_EQ(payback().payment.caption.get(), "119");  // 35 % of 340.00
  EXPECT_EQ(countdown(), "60");

  Pay("119");
  ScheduleAt("4488");
  EXPECT_EQ(payback().otext.caption.get(),
            "Payment for the rest of your loan is now due. You've got 60 days to come up with the "
            "rest of the money...");
  // 340.00 - 119 = 221.00. The final amount is the balance itself, so it is shown with cents where
  // the shares are whole numbers.
  EXPECT_EQ(payback().payment.caption.get(), "221.00");
  EXPECT_EQ(countdown(), "120");
  StatusAfterStep();
  EXPECT_EQ(advice(),
            "A payment of 221.00 is due from your 221.00 loan. You have 60 days to make this "
            "payment.");
}

// The clock passes an hour without the schedule looking when a game is loaded.
TEST_F(LoanTest, AnHourPassedByALoadStillBringsItsPaymentOnce) {
  data().time = "1596";  // saved here, then loaded: the load adds 12 hours
  t.game.windows.Discard<Payback>();
  payback().loan = "400.00";
  // The load moves the clock to 1608 and the next step to 1620, so the schedule does not see 1608
  // itself. The payment must come due anyway, with its full 60 steps.
  ScheduleAt("1620");
  EXPECT_EQ(payback().payment.caption.get(), "60");
  EXPECT_EQ(countdown(), "60");
  Pay("60");
  ScheduleAt("1632");
  // Once paid, the first payment does not come back on the next step, although the clock is still
  // past 1608.
  EXPECT_EQ(payback().payment.caption.get(), "0.00");
  EXPECT_EQ(countdown(), "0");
}

// 15 % of 3.00 is 0.45, which rounds to 0 and would ask for nothing, so the whole 3.00 falls due.
// 15 % of 4.00 is 0.60 and rounds to 1. 35 % of 1,234.50 is 432.075, due as 432, which also shows
// that the comma in the balance is read.
TEST_F(LoanTest, AShareTooSmallToShowIsTheWholeBalance) {
  const struct {
    const char* balance;
    const char* hour;
    const char* due;
  } cases[] = {{"3.00", "1608", "3.00"},
               {"1.00", "3048", "1.00"},
               {"4.00", "1608", "1"},
               {"1,234.50", "3048", "432"}};
  for (const auto& c : cases) {
    // A new Payback drops the amount left due by the case before; the clock and the rest of the
    // game carry over.
    t.game.windows.Discard<Payback>();
    payback().loan = c.balance;
    ScheduleAt(c.hour);
    EXPECT_EQ(payback().payment.caption.get(), c.due) << c.balance;
  }
}

TEST_F(LoanTest, AMissedPaymentEndsTheGameAtItsDeadline) {
  ScheduleAt("1608");
  // The countdown starts at 60 and the 59 steps from 1620 to 2316 take one each, leaving 1; the
  // step to 2328 uses up the last.
  for (int hour = 1620; hour < 2328; hour += 12) {
    ScheduleAt(std::to_string(hour).c_str());
    ASSERT_FALSE(t.game.loanGameOver) << hour;
  }
  EXPECT_EQ(countdown(), "1");
  ScheduleAt("2328");
  EXPECT_TRUE(t.game.loanGameOver);
  // The main window and the data go, while the loan window stays to show the message. Find is
  // needed here, since Get would build the missing windows again.
  EXPECT_EQ(t.game.windows.Find<Main1>(), nullptr);
  EXPECT_EQ(t.game.windows.Find<Data>(), nullptr);
  const Payback& over = *t.game.windows.Find<Payback>();
  EXPECT_TRUE(over.Visible());
  EXPECT_EQ(over.otext.caption.get(), kLoanGameOver);
  // With the game over no payment can be entered, so the controls for it are hidden.
  EXPECT_FALSE(over.payment.visible || over.paymentduelabel.visible || over.payamount.visible ||
               over.payimage.visible);
}

TEST_F(LoanTest, APaidOffLoanHasNoScheduleAndNoStatus) {
  Pay("400");
  EXPECT_FALSE(payback().Visible());
  EXPECT_EQ(OrdinaryText(), "Your loan has been paid off.");
  EXPECT_EQ(advice(), "Your loan has been paid off.");
  EXPECT_FALSE(t.game.windows.Get<Blank>().payoffloanEnabled);
  EXPECT_EQ(payback().loan.get(), "0.00");
  EXPECT_EQ(main1().cash.caption.get(), "600.00");
  // This is the first due hour, but with a balance of 0.00 the schedule asks for nothing and the
  // due text keeps its initial 0.
  ScheduleAt("1608");
  EXPECT_EQ(payback().payment.caption.get(), "0");
  StatusAfterStep();
  EXPECT_EQ(advice(), "Update Complete");
}

// 60 clears the due amount and its countdown. 100 overpays it: the due stops at 0.00 and the full
// 100 still comes off the loan. 40 leaves 20.00 due with the countdown unchanged at 60, so a part
// payment buys no extra time.
TEST_F(LoanTest, APaymentLowersTheDueTheBalanceAndTheCash) {
  const struct {
    const char* amount;
    const char* due;
    const char* countdown;
    const char* balance;
    const char* cash;
  } cases[] = {
      {"60", "0.00", "0", "340.00", "940.00"},
      {"100", "0.00", "0", "300.00", "900.00"},
      {"40", "20.00", "60", "360.00", "960.00"},
  };
  for (const auto& c : cases) {
    // The cases share one game, so the four values that a payment changes are put back first.
    payback().loan = "400.00";
    main1().cash.caption = "1,000.00";
    payback().payment.caption = "60";
    data().paybacktime = "60";
    Pay(c.amount);
    EXPECT_EQ(payback().payment.caption.get(), c.due) << c.amount;
    EXPECT_EQ(countdown(), c.countdown) << c.amount;
    EXPECT_EQ(payback().loan.get(), c.balance) << c.amount;
    EXPECT_EQ(main1().cash.caption.get(), c.cash) << c.amount;
    EXPECT_EQ(payback().otext.caption.get(),
              "Thanks for the payment, I'll be seeing you again soon...");
    EXPECT_EQ(advice(),
              "You have made a payment of " + std::string(c.amount) + ".00 on your loan.");
    EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
    EXPECT_EQ(t.desktop.sound.played.back().filename(), "paid.wav");
  }
  // With nothing due a payment only lowers the balance.
  payback().payment.caption = "0";
  Pay("10");
  EXPECT_EQ(payback().payment.caption.get(), "0");
  // The last case left 360.00, and 360.00 - 10 = 350.00.
  EXPECT_EQ(payback().loan.get(), "350.00");
}

// The refusals have an order: 500 is more than both the cash of 400.00 and the loan of 400.00, and
// the answer is about the cash.
TEST_F(LoanTest, PaymentsThatCannotBeMadeAreRefused) {
  payback().payment.caption = "60";
  const struct {
    const char* amount;
    const char* cash;
    const char* refusal;
  } cases[] = {
      {"", "1,000.00", "You have not entered an amount to pay back."},
      {"000", "1,000.00", "You have not entered an amount to pay back."},
      {"500", "400.00", "You do not have enough money to make this payment."},
      {"500", "1,000.00", "You have entered a payment amount that is bigger than your loan!"},
  };
  for (const auto& c : cases) {
    main1().cash.caption = c.cash;
    // Hidden first, so that finding it on screen proves that this click opened it.
    t.game.windows.Hide<Omsgbox>();
    Pay(c.amount);
    EXPECT_TRUE(t.game.windows.IsShowing<Omsgbox>()) << c.amount;
    EXPECT_EQ(OrdinaryText(), c.refusal);
    EXPECT_EQ(payback().loan.get(), "400.00");
    EXPECT_EQ(payback().payment.caption.get(), "60");
    EXPECT_EQ(main1().cash.caption.get(), c.cash);
  }
  // A refusal must not play the sound of a payment.
  EXPECT_TRUE(t.desktop.sound.played.empty());
}

// The pay box takes whole amounts: a budget with cents leaves a balance under 1.00
// at the end, which an amount covering it once rounded up pays exactly.
TEST_F(LoanTest, ALoanWithCentsIsPaidOffInWholeAmounts) {
  Newgame& dialog = t.game.windows.Get<Newgame>();
  // The budget becomes both the cash and the loan, cents included.
  dialog.growbudget = "400.50";
  t.PushSteadyDrift();
  // Starting a game takes random draws, so they have to be queued before the click.
  for (int draw = 0; draw < 2 * kStockStrainCount; ++draw) t.desktop.random.Push(0.5);
  dialog.newgameb_Click();
  ASSERT_EQ(payback().loan.get(), "400.50");
  ASSERT_EQ(main1().cash.caption.get(), "400.50");
  // These add up to 400, which leaves 0.50 in both the loan and the cash.
  for (const char* amount : {"150", "150", "100"}) Pay(amount);
  EXPECT_EQ(payback().loan.get(), "0.50");
  EXPECT_EQ(main1().cash.caption.get(), "0.50");

  // 0 counts as no amount, and 2 is above the 0.50 balance rounded up to 1.
  for (const char* refused : {"0", "2"}) {
    t.game.windows.Hide<Omsgbox>();
    Pay(refused);
    EXPECT_NE(OrdinaryText(), "Your loan has been paid off.") << refused;
    EXPECT_EQ(payback().loan.get(), "0.50") << refused;
  }
  // 1 covers the balance, but 0.50 is what is taken, so the cash ends at 0.00 and not below. The
  // cash test has to allow this, as the player holds less than the 1 entered.
  Pay("1");
  EXPECT_EQ(OrdinaryText(), "Your loan has been paid off.");
  EXPECT_EQ(payback().loan.get(), "0.00");
  EXPECT_EQ(main1().cash.caption.get(), "0.00");
  EXPECT_EQ(advice(), "Your loan has been paid off.");
  EXPECT_FALSE(t.game.windows.Get<Blank>().payoffloanEnabled);
}

// The filter acts when the caption is assigned. It drops whatever is not a digit before it cuts to
// three, so "-5.0" gives 50 and not 5. A single payment is therefore at most 999, and leading
// zeros stay.
TEST_F(LoanTest, ThePayBoxKeepsThreeDigits) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"1a2", "12"}, {"-5.0", "50"}, {"12345", "123"}, {"abc", ""}, {"007", "007"}};
  for (const auto& c : cases) {
    payback().payamount.caption = c.typed;
    EXPECT_EQ(payback().payamount.caption.get(), c.kept) << c.typed;
  }
}

// The days are the countdown halved and rounded down, 11 giving 5, and a countdown of 1 reads
// TODAY. At 12 other advice still keeps its place. The warning box and the cross icon come at 1 in
// the Day half, not in the Night half.
TEST_F(LoanTest, TheStatusLineCountsTheDaysDown) {
  payback().payment.caption = "60";
  const struct {
    const char* countdown;
    const char* ampm;
    const char* advice;  // the step left something other than "Update Complete" on the line
    const char* icon;
    bool warned;
  } cases[] = {
      {"12", "Day", "Your Haze needs watering.", "\\skin\\buttonsinfo3.bmp", false},
      {"11", "Day",
       "A payment of 60.00 is due from your 400.00 loan. You have 5 days to make this payment.",
       "\\skin\\buttonsinfo2.bmp", false},
      {"2", "Day",
       "A payment of 60.00 is due from your 400.00 loan. You have 1 days to make this payment.",
       "\\skin\\buttonsinfo2.bmp", false},
      {"1", "Night", "A 60 payment is due from your 400.00 loan. This payment is due TODAY.",
       "\\skin\\buttonsinfo2.bmp", false},
      {"1", "Day", "A 60 payment is due from your 400.00 loan. This payment is due TODAY.",
       "\\skin\\buttonscross.bmp", true},
  };
  for (const auto& c : cases) {
    // Dropped so that a box opened by an earlier case is not taken for this one's.
    t.game.windows.Discard<Imsgbox>();
    data().paybacktime = c.countdown;
    data().AMPM = c.ampm;
    // A known icon to start from, because the first case must leave it as it is.
    main1().buttons.file = "\\skin\\buttonsinfo3.bmp";
    main1().info.caption = "Your Haze needs watering.";
    ShowLoanStatus(t.game);
    EXPECT_EQ(advice(), c.advice) << c.countdown << c.ampm;
    EXPECT_EQ(main1().buttons.file, c.icon) << c.countdown << c.ampm;
    EXPECT_EQ(t.game.windows.IsShowing<Imsgbox>(), c.warned) << c.countdown << c.ampm;
  }
  EXPECT_EQ(t.game.windows.Get<Imsgbox>().otext.caption.get(),
            "A payment of 60.00 is due from your 400.00 loan. This payment is due TODAY. Failure "
            "to pay will result with the game ending.");
}

// Both spellings of zero count as nothing due: "0" stands before the first payment and "0.00"
// after one is paid. Novice adds the hint about the menu.
TEST_F(LoanTest, WithNothingDueTheStatusNamesTheLoan) {
  const struct {
    Difficulty level;
    const char* due;
    const char* advice;
  } cases[] = {
      {Difficulty::Intermediate, "0",
       "You have an outstanding loan of 400.00. No payments are currently due."},
      {Difficulty::Expert, "0.00",
       "You have an outstanding loan of 400.00. No payments are currently due."},
      {Difficulty::Novice, "0.00",
       "You have an outstanding loan of 400.00. No payments are currently due. To pay off part "
       "of the loan early go to 'View' > 'Loan Details' from the top menu."},
  };
  for (const auto& c : cases) {
    t.game.windows.Get<Level>().Select(c.level);
    payback().payment.caption = c.due;
    StatusAfterStep();
    EXPECT_EQ(advice(), c.advice) << c.due;
    EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
  }
  // Without a balance there is nothing to report, so the idle text stays.
  payback().loan = "0.00";
  StatusAfterStep();
  EXPECT_EQ(advice(), "Update Complete");
}

// Closing the notice swaps its text for the payment controls, ready for the next time the window
// is shown, and brings back the main window.
TEST_F(LoanTest, TheFirstCloseTurnsTheNoticeIntoThePaymentView) {
  payback().Show();
  main1().Hide();
  payback().close_Click();
  EXPECT_FALSE(payback().Visible());
  EXPECT_FALSE(payback().Label1.visible);
  EXPECT_TRUE(payback().paymentduelabel.visible && payback().payment.visible &&
              payback().payamount.visible && payback().payimage.visible);
  EXPECT_FALSE(payback().paylabel.visible);
  EXPECT_EQ(payback().otext.caption.get(),
            "To pay off part of your loan enter an amount above next to 'Pay:' and then click the "
            "'Pay' button.");
  EXPECT_TRUE(main1().Visible());
}

// The step that misses the deadline, as the player's press runs it.
class GameOverTest : public ::testing::Test {
 protected:
  // Stands one step before the deadline: a plant in slot 0, the clock at 2316 and a countdown of
  // 1, so the next press reaches 2328 with the 60 unpaid.
  GameOverTest() {
    Main1& main1 = t.game.windows.Get<Main1>();
    main1.pname[0].caption = "Haze";
    main1.status[0].caption = PlantStage::Vegetating;
    main1.coverme[0] = "600w HPS";
    Data& data = t.game.windows.Get<Data>();
    data.phealth[0] = "99";
    data.time = "2316";
    data.paybacktime = "1";
    Payback& payback = t.game.windows.Get<Payback>();
    payback.loan = "400.00";
    payback.payment.caption = "60";
    t.game.gameStarted = true;
    t.game.windows.Hide<Newgame>();  // the main window's load asked for a game
    // Records the name of each rule as the step runs it, which lets the test see where the step
    // stopped.
    t.game.ruleTrace = [this](std::string_view rule) { ran.emplace_back(rule); };
  }

  testing::SeededTestGame t;
  std::vector<std::string> ran;
};

TEST_F(GameOverTest, TheStepStopsAndClosingTheLoanWindowStartsAgain) {
  t.game.windows.Get<Blank>();  // the menu bar is up
  // This handler belongs to the window that the lost game discards, so freeing that window has to
  // wait until the handler has returned.
  t.game.windows.Get<Main1>().add12time_Click();
  t.game.windows.CollectDiscarded();  // as the desktop does once the press is handled
  // The last entry shows that no later rule of the step ran once the windows were discarded.
  EXPECT_EQ(ran.back(), "AdvanceLoanSchedule");
  EXPECT_TRUE(t.game.loanGameOver);
  EXPECT_FALSE(t.game.gameStarted);
  // Nothing wrote the help hint or touched the main window again.
  EXPECT_EQ(t.game.windows.Find<Main1>(), nullptr);
  EXPECT_EQ(t.game.windows.Find<Data>(), nullptr);
  Payback& payback = *t.game.windows.Find<Payback>();
  EXPECT_TRUE(payback.Visible());
  EXPECT_EQ(payback.otext.caption.get(), kLoanGameOver);
  // The new game dialog waits until the player has closed the message.
  EXPECT_FALSE(t.game.windows.IsShowing<Newgame>());
  const Blank& blank = t.game.windows.Get<Blank>();
  // With these menus off, closing the loan window is the way on.
  EXPECT_FALSE(blank.fileEnabled || blank.viewEnabled || blank.musicEnabled ||
               blank.settingsEnabled || blank.helpEnabled);

  // After a lost game, close discards the window and asks for a new game, where closing an
  // ordinary notice keeps the window for later payments.
  payback.close_Click();
  t.game.windows.CollectDiscarded();
  EXPECT_EQ(t.game.windows.Find<Payback>(), nullptr);
  EXPECT_TRUE(t.game.windows.IsShowing<Newgame>());
  EXPECT_EQ(t.game.windows.Find<Main1>(), nullptr);
}

}  // namespace
}  // namespace tamsel
