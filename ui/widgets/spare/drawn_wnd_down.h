#pragma once
// The image combo's pop-up painted as a borderless window of its own, fed the
// pointer, the keys and the focus.
#include <QScrollBar>
#include <QWidget>

#include "widgets/wnd_down.h"

namespace tamsel {

class DrawnWndDown : public QWidget {
 public:
  DrawnWndDown();
  wndDown& control() { return control_; }
  // Opens below the combo, or above it near the screen's bottom, and takes the focus.
  void PopUp(QWidget& combo, std::int16_t selected);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Follow();

  wndDown control_;
  QScrollBar* scroll_;
};

}  // namespace tamsel
