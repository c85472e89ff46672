#pragma once
// The image combo's pop-up painted as a borderless window of its own, fed the
// pointer, the keys and the focus.
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "kernel/folders.h"
#include "widgets/wnd_down.h"

namespace tamsel {

class DrawnWndDown : public QWidget {
 public:
  DrawnWndDown(wndDown& control, const Folders& folders);
  wndDown& control() { return control_; }
  // Opens below the combo, or above it near the screen's bottom, and takes the focus.
  void PopUp(QWidget& combo, std::int16_t selected);
  // Shows the pop-up where its control has placed it, and takes the focus.
  void ShowPlaced();
  // Told after each of the player's inputs, which may have closed the pop-up.
  std::function<void()> Changed;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Follow();
  void AfterInput();
  // The rows' area inside the border, left of the bar.
  QRect RowArea() const;
  void Tick();

  wndDown& control_;
  const Folders& folders_;
  QScrollBar* scroll_;
  QTimer hover_;  // runs while the pointer is tracked over the rows
};

}  // namespace tamsel
