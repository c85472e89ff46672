#pragma once
// The important message box. Creating it closes the windows it would hide, but
// an offer or notice the player has not seen waits behind it; a click discards
// it, or shows the next text that waits; it always keeps the focus.
#include "mainwindow/message_window.h"

namespace tamsel {

class Imsgbox : public MessageWindow {
 public:
  using MessageWindow::MessageWindow;
  void Form_Load() override;
  void Form_Click() override;
  void Form_LostFocus() override;
};

}  // namespace tamsel
