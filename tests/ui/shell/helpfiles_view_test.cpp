#include "shell/helpfiles_view.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QTextBrowser>

#include "../mainwindow/main_window_on_screen.h"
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

TEST_F(HelpfilesViewTest, TheClosePictureDiscardsTheWindow) {
  QTest::mouseClick(&Find<QWidget>("Image1"), Qt::LeftButton);
  EXPECT_EQ(screen.t.game.windows.Find<Helpfiles>(), nullptr);
  EXPECT_EQ(screen.host.ViewOf<Helpfiles>(), nullptr);
}

}  // namespace
}  // namespace tamsel
