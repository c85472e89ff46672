#pragma once
// The backdrop up behind the main window, as in the game, and clicks where the player
// makes them: on a bare point of a window, beside what covers it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegion>
#include <QTest>
#include <algorithm>
#include <optional>

#include "desktop_fixture.h"
#include "platform/click_label.h"
#include "shell/blank.h"
#include "views.h"

namespace tamsel::testing {

// Whether a click on `widget` reaches no control: the window's face, or an unnamed
// picture or text on it that answers no click.
inline bool Bare(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return !widget ||
         (label && !dynamic_cast<const ClickLabel*>(label) && label->objectName().isEmpty());
}

// A point of `view` that a click reaches with no control under it, on the screen and
// outside `covered` (screen coordinates); on a desktop, one the X server hands to the
// view itself, not to a window or window manager's frame over it.
inline std::optional<QPoint> BarePoint(const QWidget& view, const QRegion& covered) {
  const QRect screen = view.screen()->geometry();
  for (int y = 4; y < view.height(); y += 6)
    for (int x = 4; x < view.width(); x += 6) {
      const QPoint global = view.mapToGlobal(QPoint(x, y));
      if (Bare(view.childAt(x, y)) && screen.contains(global) && !covered.contains(global) &&
          (!OnDesktop() || TakesClicksAt(view.winId(), global)))
        return QPoint(x, y);
    }
  return std::nullopt;
}

class WindowsBetween : public DesktopWindows {
 protected:
  // As in the game, the backdrop is up before the main window.
  void SetUp() override {
    screen.host.Run([this] {
      windows().Hide<Main1>();
      windows().Show<Blank>();
    });
    screen.host.Run([this] { windows().Show<Main1>(); });
    // The program counts the keyboard with the main window it had before it went until it
    // hears otherwise, and a window manager hands the keyboard on as the main window goes
    // (mutter to the backdrop): the keyboard is looked for once the manager has dealt with
    // the going and the coming back, and the game has heard what it did, so that the main
    // window holds it by the game's ask, not by what the program had not heard yet.
    ASSERT_NE(ViewOf<Main1>(), nullptr);
    if (UnderWindowManager()) {
      ASSERT_TRUE(ManagerCaughtUp(*ViewOf<Main1>()));
    }
    ASSERT_NE(ActiveView<Main1>(), nullptr);
    backdrop = ViewOf<Blank>();
    main = ViewOf<Main1>();
    ASSERT_TRUE(backdrop && main);
  }

  // Moves `view` over the main window's left edge, so that a player sees a part of it
  // beside the main window and can click there.
  void BesideTheMainWindow(View& view) {
    if (!OnDesktop()) return;  // nothing covers anything offscreen
    ASSERT_TRUE(Eventually([&] { return InPlace(view) && InPlace(*main); }));
    const QRect mainFrame = FrameOnScreen(*main);
    MoveFrameTo(
        view, {std::max(0, mainFrame.left() - FrameOnScreen(view).width() + 100), mainFrame.top()});
  }

  // A click where the player makes it, on no control; offscreen, where no platform
  // hands the keyboard to a clicked window, the test does as a desktop does.
  void ClickBare(View& view, const QRegion& covered) {
    const std::optional<QPoint> at = BarePoint(view, OnDesktop() ? covered : QRegion());
    ASSERT_TRUE(at) << typeid(view).name() << " shows no bare point";
    if (OnDesktop()) return ClickOnScreen(&view, *at);
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, *at);
    view.activateWindow();
  }

  void ExpectBehindEveryWindow() {
    for (const ViewedWindow& window : ViewedWindows())
      if (View* view = window.viewOf(screen.host); view && view != backdrop && view->isVisible())
        ExpectInFront(*view, *backdrop);
  }

  View* backdrop = nullptr;
  View* main = nullptr;
};

}  // namespace tamsel::testing
