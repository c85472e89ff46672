#pragma once
// What the two message boxes share: one text, and a click anywhere on the box
// (the text included) runs the box's click rule.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class MessageWindow : public Window {
 public:
  using Window::Window;
  virtual void Form_Click() = 0;
  void otext_Click() { Form_Click(); }
  virtual void Form_LostFocus() = 0;

  Label otext{"Msgbox"};
};

}  // namespace tamsel
