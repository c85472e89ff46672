#pragma once
// The new-game dialog: game type, difficulty, budget and user name, and the
// button that starts a game from them.
#include <string>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Newgame : public Window {
 public:
  explicit Newgame(Game& game);
  void Form_Load() override;

  Label Label4{"New Game / Load"};
  Label Label7{"Set Level"};
  Label Label2{"Grow Budget"};
  Label Label8{"Username"};

  // Two groups of option buttons: the game type and the difficulty.
  bool full = true;
  bool sim = false;
  bool novice = true;
  bool intermediate = false;
  bool expert = false;

  Text growbudget{"400.00"};
  // The box keeps at most twelve printable ASCII characters, all a saved game can hold.
  Text username{"New User"};
  static constexpr int kUsernameLength = 12;
  // Why the budget was refused; hidden while there is nothing to say.
  Label budgetwarning{"", false};

  // The pressed look of the three hot spots over the dialog's picture.
  Picture newgameimage{"", false};
  Picture defaultimage{"", false};
  Picture loadgameimage{"", false};

  void full_Click();
  void sim_Click();
  void novice_Click();
  void intermediate_Click();
  void expert_Click();
  void username_Click();
  void defaultb_Click();
  void loadgameb_Click();
  void newgameb_Click();
  void exit_Click();
  // A hot spot shows its pressed picture while a mouse button is held on it.
  void hotspot_MouseDown(Picture& image) { image.visible = true; }
  void hotspot_MouseUp(Picture& image) { image.visible = false; }
};

inline constexpr const char* kSimTip =
    "Grows only: full game features such as objectives, character pop-ups and the market are not "
    "included";

}  // namespace tamsel
