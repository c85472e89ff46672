/*
 * Checks that the objectives window shows the game's state on its labels. The fixture opens the
 * window, and the tests change state inside screen.host.Run, then read text, colour and weight off
 * the labels by object name once it has returned. The last test goes the other way, from mouse
 * clicks to windows that open and close.
 */
#include "economy/objectives_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "economy/strainsgrown.h"
#include "mainwindow/step_rules.h"
#include "platform/look.h"

namespace tamsel {
namespace {

class ObjectivesViewTest : public ::testing::Test {
 protected:
  ObjectivesViewTest() {
    screen.host.Run([this] { screen.t.game.windows.Show<Objectives>(); });
  }
  Objectives& objectives() { return screen.t.game.windows.Get<Objectives>(); }
  template <class W = Objectives>
  QLabel& Label(const QString& name) {
    // The type of this call depends on W, so the word template is needed before findChild for the
    // angle brackets to parse. The search goes by widget type and object name together.
    QLabel* label = screen.host.ViewOf<W>()->template findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name.toStdString();
    return *label;
  }
  QColor TitleColour(int title) {
    return Label(QString("title%1").arg(title)).palette().color(QPalette::WindowText);
  }

  testing::MainWindowOnScreen screen;
};

TEST_F(ObjectivesViewTest, AFreshGameHoldsCluelessInWhite) {
  const QColor others = ToQColor(kPaleLeafText);
  EXPECT_EQ(Label("title0").text(), "Clueless");
  EXPECT_EQ(Label("title8").text(), "Ultimate Tamseler");
  EXPECT_EQ(TitleColour(0), QColor(Qt::white));
  for (int title = 1; title < kTitleCount; ++title) EXPECT_EQ(TitleColour(title), others);
  for (int line = 0; line < kObjectiveCount; ++line) {
    QLabel& obj = Label(QString("obj%1").arg(line));
    EXPECT_EQ(obj.text(), kObjectiveTexts[line]);
    EXPECT_FALSE(obj.font().bold()) << line;
  }
  testing::SaveSnapshot(*screen.host.ViewOf<Objectives>(), "objectives-fresh");
}

TEST_F(ObjectivesViewTest, APromotionMovesTheWhiteAndBoldsTheObjectives) {
  // All three are achieved before the one evaluation, which moves the white from title0 straight
  // to title3. Of the lines, obj0 turns bold while obj1 stays plain.
  screen.host.Run([this] {
    objectives().Achieve(ObjectiveId::GrowAndSell);
    objectives().Achieve(ObjectiveId::BigHarvest);
    objectives().Achieve(ObjectiveId::CashMillion);
    EvaluateObjectives(screen.t.game);
  });
  EXPECT_TRUE(Label("obj0").font().bold());
  EXPECT_FALSE(Label("obj1").font().bold());
  EXPECT_EQ(TitleColour(3), QColor(Qt::white));
  EXPECT_NE(TitleColour(0), QColor(Qt::white));
  screen.host.ViewOf<Objectives>()->raise();
  testing::SaveSnapshot(*screen.host.ViewOf<Objectives>(), "objectives-average");
}

TEST_F(ObjectivesViewTest, TheButtonsOpenTheStrainsGrownAndClose) {
  View* view = screen.host.ViewOf<Objectives>();
  // The button is found by its place, not by a name: childAt gives null where no child lies, so a
  // changed layout can break this step.
  QWidget* strains = view->childAt(400, 300);
  ASSERT_NE(strains, nullptr);
  QTest::mouseClick(strains, Qt::LeftButton);
  View* grown = screen.host.ViewOf<Strainsgrown>();
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(grown->isVisible());
  EXPECT_EQ(Label<Strainsgrown>("heading").text(), "  Strains Grown");
  EXPECT_EQ(Label<Strainsgrown>("orangebudf").text(), "PPP");
  screen.host.Run([this] { screen.t.game.windows.Get<Strainsgrown>().bold[1] = true; });
  EXPECT_TRUE(Label<Strainsgrown>("bigbud").font().bold());
  EXPECT_FALSE(Label<Strainsgrown>("afghan").font().bold());
  testing::SaveSnapshot(*grown, "strainsgrown-big-bud");

  // The close buttons hide these two windows without destroying their views, so both pointers can
  // still be asked after the clicks.
  QTest::mouseClick(view->findChild<QWidget*>("closebutton"), Qt::LeftButton);
  EXPECT_FALSE(view->isVisible());
  QTest::mouseClick(grown->findChild<QWidget*>("close"), Qt::LeftButton);
  EXPECT_FALSE(grown->isVisible());
}

}  // namespace
}  // namespace tamsel
