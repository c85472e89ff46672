#pragma once
// The ordinary message box. A click hides it and it keeps its last text; it gives
// way to the important box and to a few dialogs, and otherwise keeps the focus.
// A message that comes while the important box is up waits behind it unseen, and
// shows once the player has dismissed the important box.
#include "mainwindow/message_window.h"

namespace tamsel {

class Omsgbox : public MessageWindow {
 public:
  using MessageWindow::MessageWindow;
  void Form_Load() override;
  void Form_Click() override;
  void Form_LostFocus() override;

  // Hides the box until the important box in front of it is dismissed.
  void WaitForImportant();
  // The important box was dismissed: a box that waited for it shows now.
  void ReturnAfterImportant();

 private:
  bool waiting_ = false;
};

}  // namespace tamsel
