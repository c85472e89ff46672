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
  // The "Fan Speed", "Humidifier" and "Heater" items are enabled while that equipment
  // is owned; in each group the one disabled item is the current setting.
  bool fanEnabled = false;
  bool humidifierEnabled = false;
  bool heaterEnabled = false;
  bool humidonEnabled = false, humidoffEnabled = true;
  bool fan1Enabled = true, fan2Enabled = true, fan3Enabled = true, fan4Enabled = true,
       fan5Enabled = true, fanoffEnabled = false;
  bool heater1Enabled = true, heater2Enabled = true, heater30Enabled = true, heater40Enabled = true,
       heater5Enabled = true, heateroffEnabled = false;

  // Humidifier "On" and "Off".
  void humidon_Click();
  void humidoff_Click();
  // A fan-speed or heater-power item, such as &Blank::fan3Enabled, chosen from the menu.
  void SelectClimateSetting(bool Blank::*item);
};

}  // namespace tamsel
