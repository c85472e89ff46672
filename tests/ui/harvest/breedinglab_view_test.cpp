/*
 * Drives the breeding lab with simulated mouse and keyboard input and checks the widgets against
 * the model behind them. The fixture fills the first two rows on both sides of the lab and opens
 * it, so a test starts from possible crosses such as Haze with Afghan. From there the tests follow
 * a cross from pollination through naming to germination, and check what removing a plant and
 * closing the window leave behind.
 */
#include "harvest/breedinglab_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

class BreedinglabViewTest : public ::testing::Test {
 protected:
  BreedinglabViewTest() {
    screen.host.Run([this] {
      lab().femnem[0].caption = "Haze";
      lab().femnem[1].caption = "Kaya";
      lab().pname[0].caption = "Afghan";
      lab().pname[1].caption = "Big Bud";
      ShowBreedingLab(screen.t.game);
    });
  }
  Breedinglab& lab() { return screen.t.game.windows.Get<Breedinglab>(); }
  View* view() { return screen.host.ViewOf<Breedinglab>(); }
  template <class Widget = QWidget>
  Widget& Find(const QString& name) {
    // Qt matches the object name and the widget class together, so asking for the wrong class
    // fails here just as a misspelt name does.
    Widget* widget = view()->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return *widget;
  }
  void Click(const QString& name) { QTest::mouseClick(&Find(name), Qt::LeftButton); }
  std::string Box() { return screen.t.game.windows.Get<Omsgbox>().otext.caption.get(); }

  testing::MainWindowOnScreen screen;
};

TEST_F(BreedinglabViewTest, ACrossInProgressShowsInItsPlaceAndItsButtonGoesDark) {
  ASSERT_NE(view(), nullptr);
  EXPECT_TRUE(view()->isVisible());
  EXPECT_EQ(view()->windowTitle(), "Breeding Lab");
  EXPECT_EQ(Find<QLineEdit>("femnem0").text(), "Haze");
  EXPECT_EQ(Find<QLineEdit>("femnem2").text(), "Empty");
  EXPECT_EQ(Find<QLabel>("nnamemix0").text(), "No strain information available");
  EXPECT_TRUE(Find<QLineEdit>("newname0").isReadOnly());

  Click("selecta0");
  EXPECT_EQ(lab().selecta[0].value.get(), 1);
  QWidget& pollinate = Find("pollinate0");
  // Press and release are sent separately because the pressed picture is visible only between
  // them; a single click would be over before it could be checked.
  QTest::mousePress(&pollinate, Qt::LeftButton);
  EXPECT_TRUE(lab().pollimage[0].visible);
  QTest::mouseRelease(&pollinate, Qt::LeftButton);
  EXPECT_FALSE(lab().pollimage[0].visible);

  EXPECT_EQ(Find<QLabel>("nnamemix0").text(), "Haze x Afghan");
  EXPECT_FALSE(pollinate.isEnabled());
  EXPECT_EQ(Box(),
            "Your Haze has been pollinated. Once seeds can be collected you will be able to name "
            "and germinate this strain.");
  screen.host.Run([this] { screen.t.game.windows.Get<Omsgbox>().Hide(); });
  Click("selecta1");
  EXPECT_EQ(lab().selecta[0].value.get(), 0);
  testing::SaveSnapshot(*view(), "breedinglab-cross-in-progress");
}

TEST_F(BreedinglabViewTest, SeedsReadyTakeATypedNameOfLettersOnly) {
  screen.host.Run([this] {
    lab().selecta_Click(1);
    lab().pollinate_Click(1);
    // Only the pollination counters are advanced, not whole game steps. After these 28 advances
    // the name box has gone from read-only to writable and reads "Input".
    for (int step = 0; step < 28; ++step) AdvancePollinationCounters(screen.t.game);
  });
  auto& name = Find<QLineEdit>("newname0");
  EXPECT_EQ(name.text(), "Input");
  EXPECT_FALSE(name.isReadOnly());

  QTest::mouseClick(&name, Qt::LeftButton);
  EXPECT_EQ(name.text(), "");
  EXPECT_TRUE(Find<QRadioButton>("newstrains0").isChecked());
  // The space and the digit are dropped one by one while the letters stay, leaving the seven of
  // "Purplex". The next typing therefore has room for just "abc" out of eight letters.
  QTest::keyClicks(&name, "Purple 1x");
  EXPECT_EQ(name.text(), "Purplex");
  QTest::keyClicks(&name, "abcdefgh");
  EXPECT_EQ(lab().newname[0].get(), "Purplexabc");  // ten characters at most

  QWidget& setname = Find("setname");
  QTest::mousePress(&setname, Qt::LeftButton);
  EXPECT_TRUE(lab().setnameimage.visible);
  testing::SaveSnapshot(*view(), "breedinglab-set-name-pressed");
  QTest::mouseRelease(&setname, Qt::LeftButton);
  EXPECT_EQ(Box(), "Your strain has been named Purplexabc. You can now germinate this strain.");
  EXPECT_TRUE(name.isReadOnly());

  // The draws must be queued before the click, as germinating uses them while the click is
  // handled, in this order.
  screen.t.desktop.random.Push({0.2, 0.1, 0.2, 0.45});  // sex, pictures, folder, delay
  Click("germinate");
  EXPECT_EQ(screen.main1().pname[0].caption.get(), "Purplexabc");
}

TEST_F(BreedinglabViewTest, TheCrossHidesTheLabAndKeepsItsPlaces) {
  Click("selecta1");
  Click("remove");
  EXPECT_EQ(Find<QLineEdit>("pname1").text(), "Empty");
  Click("crossoff");
  EXPECT_FALSE(view()->isVisible());
  // The cross only hides the window: the choice made before it is still in the model.
  EXPECT_EQ(lab().selecta[1].value.get(), 1);
}

}  // namespace
}  // namespace tamsel
