#pragma once
#include <QWidget>

namespace tamsel {

// The Qt face of one window of the game. It holds no game state: Refresh copies
// the model into the widgets, and input goes to the model's handlers through
// ViewHost::Dispatch.
class View : public QWidget {
 public:
  using QWidget::QWidget;
  virtual void Refresh() = 0;
};

}  // namespace tamsel
