#pragma once
// The ordinary message box. A click hides it and it keeps its last text; it gives
// way to the important box and to a few dialogs, and otherwise keeps the focus.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Omsgbox : public Window {
 public:
  using Window::Window;
  void Form_Load() override;
  void Form_Click();
  void otext_Click() { Form_Click(); }
  void Form_LostFocus();

  Label otext{"Msgbox"};
};

}  // namespace tamsel
