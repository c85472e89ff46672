/*
 * Holds the setup shared by tests of different shops: the template argument names the window to
 * open, and the helpers find its widgets, pick a row and press buy.
 */
#pragma once
// A shop shown over the main window, with some cash to spend.
#include <gtest/gtest.h>

#include "../mainwindow/main_window_on_screen.h"
#include "../widgets/combo_pointer.h"

namespace tamsel::testing {

template <class Shop>
struct ShopOnScreen {
  ShopOnScreen() {
    // Prices can be checked against this starting cash: a 64.99 purchase leaves 235.01.
    screen.host.Run([this] {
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
  DrawnCombo& List() { return ComboNamed(*view, "list"); }
  void Pick(int row) { PickItem(List(), row); }
  void Buy() { QTest::mouseClick(&Find("buy"), Qt::LeftButton); }

  MainWindowOnScreen screen;
  View* view = nullptr;
};

}  // namespace tamsel::testing
