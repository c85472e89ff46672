#pragma once
// What the two message boxes share: one text, and a click anywhere on the box
// (the text included) runs the box's click rule. A text the player has not read
// is never written over: a different one waits its turn behind it, and one the
// box holds already is told once. Nothing is dropped: the step raises the same
// few texts again and again, so what waits stays short however long it goes on.
#include <deque>
#include <string>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class MessageWindow : public Window {
 public:
  using Window::Window;
  virtual void Form_Click() = 0;
  void otext_Click() { Form_Click(); }
  virtual void Form_LostFocus() = 0;

  // Puts a text behind the one on show, unless the box shows it already.
  void Queue(std::string text);
  // Shows the next text that waits; false when none does.
  bool TellNext();
  bool HasUntold() const override { return !waitingTexts.empty(); }
  void ForgetUntold() override { waitingTexts.clear(); }

  Label otext{"Msgbox"};
  // The texts still to show, in the order they came.
  std::deque<std::string> waitingTexts;
};

}  // namespace tamsel
