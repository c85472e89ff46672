#pragma once
// The menu backdrop and the settings its menu items hold.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Blank : public Window {
 public:
  using Window::Window;

  // The version line on the bar.
  Label Label1;
  void Form_Load() override;

  // The five top menus; the game over disables them until the next menu bar.
  bool fileEnabled = true, viewEnabled = true, musicEnabled = true, settingsEnabled = true,
       helpEnabled = true;
  // The check marks of "Sound Effects On/Off" and "Music On/Off".
  bool soundeffects = true;
  bool musicon = true;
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

  // File
  void new_Click();
  void open_Click();
  void save_Click() { open_Click(); }
  void exit_Click();
  // View
  void codes_Click();
  void seedstock1_Click();
  void breedinglabb_Click();
  void stash_Click();
  void payoffloan_Click();
  void objectives1_Click();
  void water_Click();
  // Music
  void soundeffects_Click();
  void musicon_Click();
  void nexttrack_Click();
  void previoustrack_Click();
  void high_Click();
  void normal_Click();
  void low_Click();
  // Settings: humidifier "On" and "Off", then a fan-speed or heater-power item, such as
  // &Blank::fan3Enabled, chosen from the menu.
  void humidon_Click();
  void humidoff_Click();
  void SelectClimateSetting(bool Blank::*item);
  void fan1_Click() { SelectClimateSetting(&Blank::fan1Enabled); }
  void fan2_Click() { SelectClimateSetting(&Blank::fan2Enabled); }
  void fan3_Click() { SelectClimateSetting(&Blank::fan3Enabled); }
  void fan4_Click() { SelectClimateSetting(&Blank::fan4Enabled); }
  void fan5_Click() { SelectClimateSetting(&Blank::fan5Enabled); }
  void fanoff_Click() { SelectClimateSetting(&Blank::fanoffEnabled); }
  void heater1_Click() { SelectClimateSetting(&Blank::heater1Enabled); }
  void heater2_Click() { SelectClimateSetting(&Blank::heater2Enabled); }
  void heater30_Click() { SelectClimateSetting(&Blank::heater30Enabled); }
  void heater40_Click() { SelectClimateSetting(&Blank::heater40Enabled); }
  void heater5_Click() { SelectClimateSetting(&Blank::heater5Enabled); }
  void heateroff_Click() { SelectClimateSetting(&Blank::heateroffEnabled); }
  // Help
  void topics_Click();
  void buyonline_Click();
  void disclaimer_Click();
  void aboutus_Click();

  // A click anywhere on the backdrop brings the game back: the loan window while it
  // shows, the main window otherwise.
  void Form_Click();
  void Form_DblClick() { Form_Click(); }
  void Image1_Click() { Form_Click(); }
  void Image1_DblClick() { Form_Click(); }
  void Label1_Click() { Form_Click(); }

 private:
  void ShowMainWindow();
  // Shows a window in front of the others.
  template <class W>
  void ShowInFront();
  // "sim" games have no stash and no objectives.
  template <class W>
  void ShowUnlessSimulation();
};

}  // namespace tamsel
