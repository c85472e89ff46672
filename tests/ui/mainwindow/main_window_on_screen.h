#pragma once
// The main window on screen over the fake desktop, with the game's own pictures
// and an empty data folder of its own; the news server has answered.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "fake_ports.h"
#include "mainwindow/main1_view.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "views.h"

namespace tamsel::testing {

// The game's pictures: $TAMSEL_ASSET_DIR, else the build's (build_folders.cpp).
std::filesystem::path GameAssets();

struct MainWindowOnScreen {
  explicit MainWindowOnScreen(const std::string& gameType = "full") {
    t.game.folders = Folders(GameAssets(), data.path().toStdString());
    RegisterViews(host);
    host.Run([&] {
      t.game.windows.Get<Data>().gametype = gameType;
      t.game.gameStarted = true;  // a game under way: no new-game prompt
      Main1& main1 = t.game.windows.Get<Main1>();
      t.desktop.http.Answer("Big Bud seeds are back in stock at the seed shop this week.");
      t.desktop.http.Answer("https://www.tamsel.example/news");
      main1.Show();
    });
    view = static_cast<Main1View*>(host.ViewOf<Main1>());
  }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  // The trader roll with the given draws, as the step runs it.
  void RollTrader(std::initializer_list<double> draws) {
    host.Run([this, draws] {
      t.desktop.random.Push(draws);
      RollTraderEvent(t.game);
    });
  }
  template <class Widget = QWidget>
  Widget* Find(const char* name) {
    return view->findChild<Widget*>(name);
  }
  // A named part of another window's view; null (and a failure) when it has none.
  template <class W>
  QWidget* PartOf(const char* name) {
    View* other = host.ViewOf<W>();
    EXPECT_NE(other, nullptr);
    return other ? other->findChild<QWidget*>(name) : nullptr;
  }

  QTemporaryDir data;
  TestGame t;
  ViewHost host{t.game};
  Main1View* view = nullptr;
};

}  // namespace tamsel::testing
