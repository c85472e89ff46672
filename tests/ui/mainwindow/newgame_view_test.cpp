/*
 * Fills in the new game dialog as a player would and checks what comes of it. The fixture opens
 * the dialog without a main window, so the main window's view tells whether a game was started. A
 * valid budget closes the dialog and opens the main window with the typed name and cash; a budget
 * that is no amount leaves the dialog up with a warning.
 */
#include "mainwindow/newgame_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../support/snapshot.h"
#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "store/strain_catalogue.h"
#include "views.h"

namespace tamsel {
namespace {

class NewgameViewTest : public ::testing::Test {
 protected:
  NewgameViewTest() {
    RegisterViews(host);
    host.Run([this] { t.game.windows.Show<Newgame>(); });
  }
  template <class Widget>
  Widget& Find(const char* name) {
    Widget* widget = host.ViewOf<Newgame>()->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  // On the indicator: a click beside the caption does not count.
  void Choose(const char* option) {
    QRadioButton& button = Find<QRadioButton>(option);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
  }
  // Clears the box by selecting and deleting, so the text is replaced whether or not the click has
  // already emptied it.
  void Retype(const char* box, const QString& text) {
    QLineEdit& edit = Find<QLineEdit>(box);
    QTest::mouseClick(&edit, Qt::LeftButton);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
  }

  // Declared before the host, which is built from its game; members are initialised in the order
  // they are declared.
  testing::TestGame t;
  ViewHost host{t.game};
};

TEST_F(NewgameViewTest, AFilledDialogStartsTheGameInTheMainWindow) {
  ASSERT_NE(host.ViewOf<Newgame>(), nullptr);
  EXPECT_TRUE(host.ViewOf<Newgame>()->isVisible());
  EXPECT_EQ(Find<QLineEdit>("growbudget").text(), "400.00");
  EXPECT_EQ(Find<QLineEdit>("username").text(), "New User");

  Choose("sim");
  Choose("expert");
  EXPECT_EQ(Find<QLineEdit>("growbudget").text(), "200.00");
  EXPECT_TRUE(Find<QRadioButton>("sim").isChecked());
  EXPECT_FALSE(Find<QRadioButton>("full").isChecked());
  // Typed after the choices, because choosing the options writes a budget into this box itself.
  Retype("growbudget", "50");
  QTest::mouseClick(&Find<QLineEdit>("username"), Qt::LeftButton);  // empties the name
  EXPECT_EQ(Find<QLineEdit>("username").text(), "");
  QTest::keyClicks(&Find<QLineEdit>("username"), "Ann and a very long name");
  // Twelve characters are kept, counting spaces, so the name is cut in the middle of "very".
  EXPECT_EQ(t.game.windows.Get<Newgame>().username.get(), "Ann and a ve");
  QTest::mouseClick(&Find<QLineEdit>("username"), Qt::LeftButton);
  QTest::keyClicks(&Find<QLineEdit>("username"), "Ann");
  testing::SaveSnapshot(*host.ViewOf<Newgame>(), "newgame");

  t.PushSteadyDrift();
  // Starting the game uses random draws while the click is handled, so they are queued first: the
  // drift, then two for each stock strain.
  for (int draw = 0; draw < 2 * kStockStrainCount; ++draw) t.desktop.random.Push(0.5);
  QTest::mouseClick(&Find<QPushButton>("newgameb"), Qt::LeftButton);
  EXPECT_EQ(host.ViewOf<Newgame>(), nullptr);
  View* main = host.ViewOf<Main1>();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  const Main1& main1 = t.game.windows.Get<Main1>();
  // The typed "50" comes out as money with two decimals.
  EXPECT_EQ(main1.cash.caption.get(), "50.00");
  EXPECT_NE(main1.info.caption.get().find("Welcome to Tamsel Ann."), std::string::npos);
  testing::SaveSnapshot(*main, "newgame_started");
}

TEST_F(NewgameViewTest, ABudgetThatIsNoAmountIsRefusedInTheDialog) {
  Retype("growbudget", "lots");
  QTest::mouseClick(&Find<QPushButton>("newgameb"), Qt::LeftButton);
  ASSERT_NE(host.ViewOf<Newgame>(), nullptr);
  QLabel& warning = Find<QLabel>("budgetwarning");
  EXPECT_TRUE(warning.isVisible());
  EXPECT_EQ(warning.text(), "Enter the grow budget as an amount of money, such as 400.00.");
  // No main window was made, so the refusal came before the game was started.
  EXPECT_EQ(host.ViewOf<Main1>(), nullptr);
  testing::SaveSnapshot(*host.ViewOf<Newgame>(), "newgame_refused");
}

}  // namespace
}  // namespace tamsel
