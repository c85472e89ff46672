#pragma once
// The ordinary message box. A click shows the next text that waits, or hides the
// box, which keeps its last text; it gives way to the important box and to a few
// dialogs, and otherwise keeps the focus. A message that comes while the
// important box is up waits behind it unseen, and shows once the player has
// dismissed what is in front.
#include "mainwindow/message_window.h"

namespace tamsel {

class Omsgbox : public MessageWindow {
 public:
  using MessageWindow::MessageWindow;
  void Form_Load() override;
  void Form_Click() override;
  void Form_LostFocus() override;
};

}  // namespace tamsel
