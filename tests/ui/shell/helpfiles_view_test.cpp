#include "shell/helpfiles_view.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <utility>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/eventually.h"
#include "../support/snapshot.h"

namespace tamsel {
namespace {

class HelpfilesViewTest : public ::testing::Test {
 protected:
  HelpfilesViewTest() {
    screen.host.Run([this] { screen.t.game.windows.Show<Helpfiles>(); });
  }
  QWidget& view() { return *screen.host.ViewOf<Helpfiles>(); }
  template <class Widget>
  Widget& Find(const char* name) {
    Widget* widget = view().findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  void ClickRow(const char* list, const QString& text) {
    QListWidget& widget = Find<QListWidget>(list);
    const auto found = widget.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {},
                      widget.visualItemRect(found.front()).center());
  }

  // A key as the desktop delivers it: to whichever part of the window holds the keyboard,
  // once the desktop has given the window itself the keyboard (a tool window counts as
  // active while its owner has it).
  void Press(Qt::Key key) {
    EXPECT_TRUE(testing::GetsKeyboard(view()));
    QTest::keyClick(view().windowHandle(), key);
  }
  QString Topic() { return Find<QTextBrowser>("thetext").toPlainText().section(u'\n', 0, 0); }

  testing::MainWindowOnScreen screen;
};

TEST_F(HelpfilesViewTest, ClickingASectionAndATopicShowsTheTopic) {
  view().show();
  EXPECT_FALSE(Find<QTextBrowser>("thetext").isVisible());
  ClickRow("topiclist", "Plant problems");
  ClickRow("topiclist2", "Heat stress");
  QTextBrowser& text = Find<QTextBrowser>("thetext");
  EXPECT_TRUE(text.isVisible());
  EXPECT_TRUE(text.toPlainText().startsWith("Heat stress")) << text.toPlainText().toStdString();
  // The title is bold, the text after it plain.
  QTextCursor cursor(text.document());
  cursor.movePosition(QTextCursor::NextCharacter);
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
  testing::SaveSnapshot(view(), "helpfiles-heat-stress");
}

// Each equipment topic opens on its own title with its text below it.
TEST_F(HelpfilesViewTest, EveryEquipmentTopicShowsItsText) {
  view().show();
  ClickRow("topiclist", "Equipment");
  for (const char* topic : {"Fan", "Humidifier", "Mini heater", "pH tester"}) {
    ClickRow("topiclist2", topic);
    const QStringList lines =
        Find<QTextBrowser>("thetext").toPlainText().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << topic;
    EXPECT_EQ(lines[0].compare(topic, Qt::CaseInsensitive), 0) << lines[0].toStdString();
    EXPECT_GT(lines[1].size(), 20) << topic;
  }
  testing::SaveSnapshot(view(), "helpfiles-ph-tester");
}

// The sections hold the keyboard when the window opens; the arrows choose a section and,
// once Tab has moved on to the topics, a topic, as a click does; so do Return, Enter and
// Space on the row the keyboard is on.
TEST_F(HelpfilesViewTest, TheKeyboardChoosesSectionsAndTopicsAsClicksDo) {
  for (const Qt::Key choose : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    screen.host.Run([this] {
      screen.t.game.windows.Discard<Helpfiles>();
      screen.t.game.windows.Show<Helpfiles>();
    });
    // Home first: a desktop puts the highlight on the first row as the list takes the
    // keyboard, offscreen there is none until a key moves it.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down}) Press(key);
    EXPECT_EQ(Find<QListWidget>("topiclist").currentItem()->text(), "Equipment");
    ASSERT_EQ(Find<QListWidget>("topiclist2").count(), 4);
    Press(Qt::Key_Tab);
    EXPECT_FALSE(Find<QTextBrowser>("thetext").isVisible());
    Press(choose);
    EXPECT_TRUE(Find<QTextBrowser>("thetext").isVisible());
    EXPECT_EQ(Topic(), "Fan") << choose;
  }
  for (const auto& [key, topic] :
       {std::pair{Qt::Key_Down, "Humidifier"}, std::pair{Qt::Key_End, "pH tester"},
        std::pair{Qt::Key_Up, "Mini heater"}}) {
    Press(key);
    EXPECT_EQ(Topic(), topic) << key;
  }
}

// After a click on a topic, the arrows go on from it.
TEST_F(HelpfilesViewTest, AfterAClickTheArrowsShowTheNextTopic) {
  ClickRow("topiclist", "Plant problems");
  ClickRow("topiclist2", "Heat stress");
  Press(Qt::Key_Down);
  EXPECT_EQ(Topic(), "Humidity");
  EXPECT_EQ(screen.t.game.windows.Get<Helpfiles>().topiclist2.ListIndex, 1);
}

TEST_F(HelpfilesViewTest, TheClosePictureDiscardsTheWindow) {
  QTest::mouseClick(&Find<QWidget>("Image1"), Qt::LeftButton);
  EXPECT_EQ(screen.t.game.windows.Find<Helpfiles>(), nullptr);
  EXPECT_EQ(screen.host.ViewOf<Helpfiles>(), nullptr);
}

}  // namespace
}  // namespace tamsel
