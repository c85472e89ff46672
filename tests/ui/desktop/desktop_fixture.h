#pragma once
// The main window on a desktop, where a test waits for the window manager's answers:
// which window is active, which is on top.
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/desktop_heard.h"
#include "../support/eventually.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/omsgbox.h"
#include "platform/desktop_clock.h"
#include "platform/window_manager.h"

namespace tamsel::testing {

inline bool OnDesktop() { return QGuiApplication::platformName() == "xcb"; }

// What a tool of the desktop printed, and whether it could tell at all.
struct ToolAnswer {
  bool told = false;
  QString printed;
  QString error;
};
inline ToolAnswer Ask(const char* program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  const bool told = tool.waitForFinished(kPatienceMs) &&
                    tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
  return {told, QString::fromLatin1(tool.readAllStandardOutput()),
          QString::fromLatin1(tool.readAllStandardError())};
}

// What a tool of the desktop prints. A tool that cannot tell (missing, stuck, or
// failing) fails the test: read as an empty answer, it would send the test down the
// path of a display without a window manager, or past what it checks.
inline QString Told(const char* program, const QStringList& arguments) {
  const ToolAnswer answer = Ask(program, arguments);
  if (!answer.told)
    ADD_FAILURE() << "the desktop could not be read: " << program << " "
                  << arguments.join(' ').toStdString() << ": " << answer.error.toStdString();
  return answer.printed;
}

// Whether a window manager runs on the display: it has claimed the root window.

inline bool UnderWindowManager() {
  return OnDesktop() && Told("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
}

// The window manager has the window rolled up into its title bar.
inline bool RolledUpOnServer(const QWidget& view) {
  return Told("xprop", {"-id", QString::number(view.winId()), "_NET_WM_STATE"})
      .contains("_NET_WM_STATE_SHADED");
}

// Asks the window manager to add or take away a state of the window, as a pager or the
// player's own action through the desktop does.
inline void AskState(const QWidget& view, const char* state, bool add) {
  tamsel::AskState(*view.windowHandle(), state, add, Asker::Player);
}

inline bool SkipsPager(const QWidget& view) {
  return Told("xprop", {"-id", QString::number(view.winId()), "_NET_WM_STATE"})
      .contains("_NET_WM_STATE_SKIP_PAGER");
}

// A window rolled up into its title bar, as its title bar's button does.
inline void RollUp(QWidget& view) { AskState(view, "_NET_WM_STATE_SHADED", true); }

// The player picks the window on the task bar, as a task bar asks the window manager: as a
// pager, stamped with the X server's time now.
inline void PickOnTaskBar(const QWidget& view) {
  const std::uint32_t now = DesktopClock().Now();
  if (now == 0) ADD_FAILURE() << "the X server did not tell its time";
  AskActivation(*view.windowHandle(), Asker::Player, now);
}

// The window manager has dealt with every request that reached the X server before
// this, those of the game included, and the game has heard what it did about them: the
// manager answers a state asked of it after them, in its turn. The state asked, off the
// pager's list, is taken away again. It is asked of a plain window of the game's on the
// screen, the view itself where it is one: mutter leaves the state of a window transient
// for the whole program as it is. The manager deals with the asks in order, whatever
// window they name.
inline bool ManagerCaughtUp(const QWidget& view) {
  const auto answers = [](const QWidget& window) {
    return window.isVisible() && window.windowHandle() &&
           !window.windowHandle()->transientParent() && !SkipsPager(window);
  };
  const QWidget* marker = answers(view) ? &view : nullptr;
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (!marker && answers(*other)) marker = other;
  if (!marker) return false;
  AskState(*marker, "_NET_WM_STATE_SKIP_PAGER", true);
  const bool added = Eventually([marker] { return SkipsPager(*marker); });
  AskState(*marker, "_NET_WM_STATE_SKIP_PAGER", false);
  return added && Eventually([marker] { return !SkipsPager(*marker); }) &&
         HeardAllTheDesktopSaid(view);
}

// Where the X server has the window, its frame left out.
// None while the window manager is framing or unframing the window: xwininfo cannot
// measure a frame that is going, which the callers wait out as "not there yet".
inline std::optional<QRect> GeometryOnServer(WId id) {
  const ToolAnswer answer = Ask("xwininfo", {"-id", QString::number(id)});
  if (!answer.told) return std::nullopt;
  const QString& told = answer.printed;
  const auto value = [&](const char* name) {
    return QRegularExpression(QString("%1:\\s+(-?\\d+)").arg(name)).match(told);
  };
  const QRegularExpressionMatch x = value("Absolute upper-left X"),
                                y = value("Absolute upper-left Y"), width = value("Width"),
                                height = value("Height");
  if (!x.hasMatch() || !y.hasMatch() || !width.hasMatch() || !height.hasMatch())
    return std::nullopt;
  return QRect(x.captured(1).toInt(), y.captured(1).toInt(), width.captured(1).toInt(),
               height.captured(1).toInt());
}

// The widget's place and size are those its window has on the X server, and so is its
// native window's, which places a click: Qt learns where a window manager put a window
// it framed only from the manager's own notice, which can come well after the server
// has the window there.
inline bool InPlace(const QWidget& window) {
  if (!OnDesktop()) return true;
  const std::optional<QRect> onServer = GeometryOnServer(window.winId());
  return onServer == window.geometry() && window.windowHandle() &&
         onServer == window.windowHandle()->geometry();
}

// The window's frame as the desktop has drawn it now. The widget's own frame can lag:
// when the window manager frames a window after the window last moved, the widget
// goes on counting no frame, or a wrong one, until it moves again.
inline QRect FrameOnScreen(const QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
}

// Moves the pointer to that point of the screen, through the X server. xdotool waits for
// a move to the point the pointer is at already as for one that never comes.
inline void MovePointerTo(QPoint at) {
  if (QCursor::pos() != at)
    Told("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

// Whether the X server hands a click at that point of the screen to the window: the
// pointer goes there, and the window is on the server's path of windows under it. A
// window manager's frame can take clicks beyond the border it draws (metacity holds a
// band around a window the player can resize, to resize it by), where the frame Qt
// knows of covers nothing.
inline bool TakesClicksAt(WId window, QPoint at) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return false;
  MovePointerTo(at);
  xcb_connection_t* connection = x11->connection();
  xcb_window_t under = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  while (under != XCB_NONE && under != window) {
    const XReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, under), nullptr));
    under = pointer && pointer->same_screen ? pointer->child : XCB_NONE;
  }
  return under != XCB_NONE;
}

inline QList<WId> WindowIds(const char* program, const QStringList& arguments) {
  QList<WId> ids;
  const QString listed = Told(program, arguments);
  for (const auto& id : QRegularExpression("0x[0-9a-f]+").globalMatch(listed))
    ids.append(id.captured().toULongLong(nullptr, 16));
  return ids;
}

// Offscreen no one stacks the windows: the order is the one the game asks for, each
// window going on top of the others as it shows or is raised, but one the game asks to
// stay at the bottom going under them. A window restored from minimized is told it
// shows again, and stays where it stood.
class RequestedStacking final : public QObject {
 public:
  RequestedStacking() { qApp->installEventFilter(this); }
  QList<WId> Order() const {
    QList<WId> order;
    for (const QPointer<QWidget>& window : order_)
      if (window) order.append(window->internalWinId());
    return order;
  }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(target);
    if (widget && widget->isWindow() &&
        ((event->type() == QEvent::Show && !event->spontaneous()) ||
         event->type() == QEvent::ZOrderChange)) {
      order_.removeAll(widget);
      if (widget->windowFlags() & Qt::WindowStaysOnBottomHint)
        order_.prepend(widget);
      else
        order_.append(widget);
    }
    return false;
  }

 private:
  QList<QPointer<QWidget>> order_;
};

inline RequestedStacking& RequestedOrder() {
  static RequestedStacking requested;
  return requested;
}

// Every window on the X server, bottom first as the X server stacks the root's children,
// each in the place of the child it is in: its own where it is one, its frame's in a window
// manager that lists no stacking order (twm). xwininfo draws the root's children top
// first, five spaces in, each with its own children further in below it; the root's own
// id it names above them is not one of those.
inline QList<WId> ByTopLevel() {
  QList<QList<WId>> topLevels;
  const QRegularExpression window("^( +)(0x[0-9a-f]+)");
  for (const QString& line : Told("xwininfo", {"-root", "-tree"}).split('\n')) {
    const QRegularExpressionMatch found = window.match(line);
    if (!found.hasMatch()) continue;
    if (found.capturedLength(1) == 5) topLevels.prepend({});
    if (!topLevels.isEmpty()) topLevels.front().append(found.captured(2).toULongLong(nullptr, 16));
  }
  QList<WId> order;
  for (const QList<WId>& held : topLevels) order.append(held);
  return order;
}

// The game's windows on screen, bottom first: as the window manager stacks them, or,
// on a display without one, as the X server does; offscreen, as the game asked. Tool
// tips and open lists are not windows of the game.
inline QList<WId> StackingOrder() {
  QList<WId> order = OnDesktop() ? WindowIds("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"})
                                 : RequestedOrder().Order();
  if (OnDesktop() && order.isEmpty()) order = ByTopLevel();
  QList<WId> shown;
  for (const WId id : order)
    for (const QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && dynamic_cast<const View*>(widget) && widget->internalWinId() == id)
        shown.append(id);
  return shown;
}

// Whether the game has read a click from the X server since this began, whichever of
// its windows had it: one a box holds back from input too, where Qt hands on nothing.
class ClicksRead final : public QAbstractNativeEventFilter {
 public:
  ClicksRead() { qApp->installNativeEventFilter(this); }
  ~ClicksRead() override { qApp->removeNativeEventFilter(this); }
  bool Read() const { return read_; }

 protected:
  // A button let go, in the X protocol: as a core event, or as the input extension's
  // generic event that Qt asks for, where the server has it.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    constexpr std::uint8_t kButtonRelease = 5, kGenericEvent = 35;
    constexpr std::uint16_t kInputButtonRelease = 5;
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    const std::uint8_t kind = bytes[0] & 0x7f;  // the top bit marks an event a client sent
    std::uint16_t genericKind = 0;
    std::memcpy(&genericKind, bytes + 8, sizeof genericKind);
    if (kind == kButtonRelease || (kind == kGenericEvent && genericKind == kInputButtonRelease))
      read_ = true;
    return false;
  }

 private:
  bool read_ = false;
};

class DesktopWindows : public ::testing::Test {
 protected:
  // Some way into a game, when traders come by.
  DesktopWindows() {
    screen.host.Run([this] {
      windows().Get<Data>().time = "204";
      screen.main1().cash.caption = "100.00";
      ShowAdvice(screen.t.game, "Updating...");
    });
    // The windows the game opened (the new-game dialog over the main window) are up
    // before a test adds its own: a window the manager maps or activates late would
    // otherwise come up over them, or take the keyboard from them.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.view, kPatienceMs));
    EXPECT_TRUE(Eventually(Settled)) << "the desktop did not settle";
  }
  WindowRegistry& windows() { return screen.t.game.windows; }
  template <class W>
  View* ViewOf() {
    return screen.host.ViewOf<W>();
  }
  // Waits until the desktop has given the window of W the keyboard, and the window
  // knows where it stands.
  template <class W>
  View* ActiveView() {
    View* view = ViewOf<W>();
    EXPECT_NE(view, nullptr);
    if (view) {
      EXPECT_TRUE(GetsKeyboard(*view));
      EXPECT_TRUE(Eventually([&] { return InPlace(*view); })) << "the window is not in place";
    }
    return view;
  }
  // Moves the window's frame to `at` and waits until it stands there on the X server.
  static void MoveFrameTo(View& view, QPoint at) {
    view.windowHandle()->setFramePosition(at);
    ASSERT_TRUE(Eventually([&] { return InPlace(view) && FrameOnScreen(view).topLeft() == at; }))
        << "the window stays at " << FrameOnScreen(view).x() << "," << FrameOnScreen(view).y();
  }
  // The desktop has caught up with the game: every window of the game that shows is on
  // its stack (the window manager has taken it on), and the one on top has the keyboard.
  static bool Settled() {
    if (!OnDesktop()) return true;
    const QList<WId> order = StackingOrder();
    const QWindow* focus = QGuiApplication::focusWindow();
    return AllStacked(order) && !order.isEmpty() && focus && focus->winId() == order.last();
  }
  // Every window of the game that shows is on the desktop's stack `order`.
  static bool AllStacked(const QList<WId>& order) {
    return std::ranges::all_of(QApplication::topLevelWidgets(), [&](const QWidget* widget) {
      return !widget->isVisible() || !dynamic_cast<const View*>(widget) ||
             order.contains(widget->internalWinId());
    });
  }

  // The desktop has handed the keyboard on to a game window that shows, as after a
  // window went; the activations it sent meanwhile have reached the game.
  static void ExpectKeyboardWithAShownWindow() {
    EXPECT_TRUE(Eventually([] {
      const QWindow* focus = QGuiApplication::focusWindow();
      return focus && focus->isVisible();
    })) << "the keyboard is with no window that shows";
  }
  // A click is handled as it is made; what the desktop does about it, the test waits for.
  void Click(QWidget* widget, QPoint at = {}) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
  }
  // A click as the player makes it, through the X server where there is one: the
  // desktop sees the press and activates the window, as it does not for a click
  // handed to the window directly. What it brings about, the test waits for.
  void ClickOnScreen(QWidget* widget, QPoint at = {}) {
    if (!OnDesktop()) return Click(widget, at);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(Eventually([&] { return InPlace(*widget->window()); }))
        << "the window is not in place for the click";
    const ClicksRead clicks;
    ClickOnScreenAt(widget->mapToGlobal(at.isNull() ? widget->rect().center() : at));
    // The click goes on, in the game, before whatever the test does next: else a route
    // the test takes at once could come before it.
    ASSERT_TRUE(Eventually([&] { return clicks.Read(); })) << "the click never reached the game";
    QCoreApplication::processEvents();
  }
  // A click at that point of the screen, through the X server.
  static void ClickOnScreenAt(QPoint at) {
    MovePointerTo(at);
    QProcess xdotool;
    xdotool.start("xdotool", {"click", "1"});
    ASSERT_TRUE(xdotool.waitForFinished(kPatienceMs) && xdotool.exitCode() == 0)
        << "xdotool could not click";
  }
  // The window manager's topmost window comes to be `view`'s, as the desktop stacks the
  // windows once the game has asked; offscreen, the window the game put on top last.
  static void ExpectOnTop(View& view) {
    WId top = 0;
    const bool onTop = Eventually([&] {
      const QList<WId> order = StackingOrder();
      top = order.isEmpty() ? 0 : order.last();
      return top == view.winId();
    });
    QString name = "nothing";
    for (const QWidget* widget : QApplication::topLevelWidgets())
      if (top && widget->internalWinId() == top) name = typeid(*widget).name();
    EXPECT_TRUE(onTop) << "on top: " << name.toStdString();
  }
  // `front` comes to stand over `behind`, as the desktop stacks them.
  static void ExpectInFront(View& front, View& behind) {
    EXPECT_TRUE(Eventually([&] {
      const QList<WId> order = StackingOrder();
      const qsizetype at = order.indexOf(front.winId());
      return at >= 0 && at > order.indexOf(behind.winId());
    })) << typeid(front).name()
        << " is not in front of " << typeid(behind).name();
  }
  // "+ 12:00" is not refused: the step turns day into night or back. A hint the
  // game put up meanwhile is in front, and a click clears it first.
  void ExpectTheStepRuns() {
    if (windows().IsShowing<Omsgbox>()) {
      View* hint = ActiveView<Omsgbox>();
      ASSERT_NE(hint, nullptr);
      ExpectOnTop(*hint);
      Click(hint);
    }
    const std::string before = windows().Get<Data>().AMPM.get();
    screen.host.Run([this] { screen.main1().add12time_Click(); });
    EXPECT_NE(windows().Get<Data>().AMPM.get(), before);
  }

  // Watching before the first window opens, so that the offscreen order holds them all.
  RequestedStacking& requested = RequestedOrder();
  testing::MainWindowOnScreen screen;
};

}  // namespace tamsel::testing
