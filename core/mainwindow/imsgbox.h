#pragma once
// The important message box. Creating it closes the windows it would hide; a
// click discards it; it always keeps the focus.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Imsgbox : public Window {
 public:
  using Window::Window;
  void Form_Load() override;
  void Form_Click();
  void otext_Click() { Form_Click(); }
  void Form_LostFocus();

  Label otext{"Msgbox"};
};

}  // namespace tamsel
