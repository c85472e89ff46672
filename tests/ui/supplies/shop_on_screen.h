#pragma once
// A shop shown over the main window, with some cash to spend.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"

namespace tamsel::testing {

template <class Shop>
struct ShopOnScreen {
  ShopOnScreen() {
    screen.host.Dispatch([this] {
      screen.main1().cash.caption = "300.00";
      screen.t.game.windows.Show<Shop>();
    });
    view = screen.host.ViewOf<Shop>();
  }
  template <class Widget = QWidget>
  Widget& Find(const char* name) {
    Widget* widget = view->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  void Pick(int row) {
    auto& list = Find<QComboBox>("list");
    list.setCurrentIndex(row - 1);
    emit list.activated(row - 1);
  }
  void Buy() { QTest::mouseClick(&Find("buy"), Qt::LeftButton); }

  MainWindowOnScreen screen;
  View* view = nullptr;
};

}  // namespace tamsel::testing
