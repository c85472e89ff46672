#pragma once
// The menu backdrop and the settings its menu items hold.
#include "kernel/window.h"

namespace tamsel {

class Blank : public Window {
 public:
  using Window::Window;
  // The check mark of "Sound Effects On/Off".
  bool soundeffects = true;
  // "Loan Details" is enabled while a loan is outstanding.
  bool payoffloanEnabled = true;
  // The "Fan Speed" and "Humidifier" items are enabled while that equipment is owned.
  bool fanEnabled = false;
  bool humidifierEnabled = false;
};

}  // namespace tamsel
