#pragma once
// A horizontal slider in the game's look: its rail and knob pictures over the
// window's green. Moving it writes the model's value; a disabled model holds it.
#include <QSlider>

#include "kernel/elements.h"
#include "platform/view_host.h"

namespace tamsel {

class GameSlider : public QSlider {
 public:
  GameSlider(QWidget* parent, Slider& model, ViewHost& host);
  void Refresh();

 private:
  Slider& model_;
};

}  // namespace tamsel
