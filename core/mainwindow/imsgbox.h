#pragma once
// The important message box. Creating it closes the windows it would hide, but
// an offer or notice the player has not seen waits behind it; a click discards it; it always keeps the focus. A second text raised in the event
// that raised the first, which the player has not seen yet, waits its turn.
#include <deque>
#include <string>

#include "mainwindow/message_window.h"

namespace tamsel {

class Imsgbox : public MessageWindow {
 public:
  using MessageWindow::MessageWindow;
  void Form_Load() override;
  void Form_Click() override;
  void Form_LostFocus() override;

  // The texts still to show, in the order they came.
  std::deque<std::string> waitingTexts;
};

}  // namespace tamsel
