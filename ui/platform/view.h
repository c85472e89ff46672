#pragma once
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <utility>

namespace tamsel {

// The Qt face of one window of the game. It holds no game state: Refresh copies
// the model into the widgets, and input goes to the model's handlers through
// ViewHost::Dispatch.
class View : public QWidget {
 public:
  // Where a window opens. Without a design position of its own a window opens
  // centred over the window that owns the game's windows.
  enum class Placement { OverOwner, OverFrontWindow, ScreenCentre };

  using QWidget::QWidget;
  virtual void Refresh() = 0;
  virtual Placement placement() const { return Placement::OverOwner; }
  // Whether the window asked to come up in front again since the host last looked.
  bool TakeFrontRequest() { return std::exchange(frontRequested_, false); }
  // The window's got-focus rule, where it has one; the host decides when it runs.
  virtual std::function<void()> GotFocusRule() { return nullptr; }

 protected:
  // The game decides when its windows go: a close request from the desktop (the
  // title bar's cross, Alt+F4) runs the window's own rule for it, if it has one.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    CloseRequested();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && escape_) return escape_();
    QWidget::keyPressEvent(event);
  }
  virtual void CloseRequested() {}
  // A window with something new to say asks to come up in front again.
  void ComeToFront() { frontRequested_ = true; }
  // What Escape does in this window, where it does anything: its cancel.
  void OnEscape(std::function<void()> cancel) { escape_ = std::move(cancel); }
  // Escape does what the title bar's cross does: the one key that puts away a
  // message, offer or notice.
  void CloseOnEscape() {
    OnEscape([this] { CloseRequested(); });
  }

 private:
  bool frontRequested_ = false;
  std::function<void()> escape_;
};

}  // namespace tamsel
