/*
 * Shows the two kinds of message box and clicks them away. They look alike in use but end
 * differently: the ordinary box is hidden and its window kept, while the important box is
 * discarded together with its view.
 */
#include "mainwindow/message_box_view.h"

#include <gtest/gtest.h>

#include <QTest>

#include "../support/snapshot.h"
#include "fake_ports.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/omsgbox.h"
#include "views.h"

namespace tamsel {
namespace {

TEST(MessageBoxView, ShowsTheTextOnItsPanelAndAClickHidesIt) {
  testing::TestGame test;
  ViewHost host(test.game);
  RegisterViews(host);
  host.Run([&] {
    ShowOrdinaryMessage(test.game,
                        "You currently have no plants growing. Click the first seed button to "
                        "germinate some seeds.");
  });
  View* box = host.ViewOf<Omsgbox>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->size(), QSize(320, 138));
  EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
  // 220 / 255 is about 0.863; the tolerance allows for rounding of the opacity on the way.
  EXPECT_NEAR(box->windowOpacity(), 220 / 255.0, 0.01);
  // The corner pixel belongs to the border and the one at (10, 10) to the panel inside it, so both
  // painted colours are checked.
  EXPECT_EQ(box->grab().toImage().pixelColor(0, 0), QColor(0, 25, 0));
  EXPECT_EQ(box->grab().toImage().pixelColor(10, 10), QColor(10, 44, 4));
  testing::SaveSnapshot(*box, "omsgbox");

  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_FALSE(test.game.windows.IsShowing<Omsgbox>());
  EXPECT_FALSE(box->isVisible());
}

TEST(MessageBoxView, AClickDiscardsTheImportantBox) {
  testing::TestGame test;
  ViewHost host(test.game);
  RegisterViews(host);
  host.Run([&] {
    ShowImportantMessage(test.game,
                         "Saved game 'Spring' has been loaded. You will need to reset all your "
                         "light settings.");
  });
  View* box = host.ViewOf<Imsgbox>();
  ASSERT_NE(box, nullptr);
  testing::SaveSnapshot(*box, "imsgbox");
  QTest::mouseClick(box, Qt::LeftButton);
  // Both are looked up afresh, since the pointer taken before the click no longer has a view
  // behind it.
  EXPECT_EQ(test.game.windows.Find<Imsgbox>(), nullptr);
  EXPECT_EQ(host.ViewOf<Imsgbox>(), nullptr);
}

}  // namespace
}  // namespace tamsel
