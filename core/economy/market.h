#pragma once
// Market trends: a named, announced run of equal price steps for one strain,
// one trend at a time, and the small "Market Tips" notice that announces it.
// The notice holds nothing but its text; any click on it discards it, and the
// trend runs on without it. A notice that waits its turn is told only while its
// trend still runs, and the next trend's notice takes its place.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Market : public Window {
 public:
  using Window::Window;
  Label Label2{"Market Tips"};
  Label otext;

  // A click anywhere on the notice, its title and text included.
  void Form_Click();
  void Form_LostFocus();
};

// Draws a strain and a kind of trend and announces it, unless a trend runs
// already. Its first price step comes with the next twelve hours.
void StartMarketTrend(Game& game);

}  // namespace tamsel
