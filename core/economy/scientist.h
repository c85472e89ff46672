#pragma once
// The scientist: his introduction, his offers of superstrain seeds, and the
// texts other rules give him. It keeps its values while hidden; a new game
// starts him afresh.
#include <string>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Scientist : public Window {
 public:
  using Window::Window;
  // Steps before the scientist may offer again; "0" means ready.
  Text countbuffer{"0"};
  // The potency a flowering superstrain grows toward; the offers raise it.
  Text STRVALUE{"8"};
  Check inprogress{0};  // an accepted offer's grow is under way
  Check toldme{0};      // the introduction has been shown
  Label otext;
  Button accept;

  // Puts three seeds of the offered superstrain into the first free seed row.
  void accept_Click();
  // Hides the window and makes the scientist wait before his next offer.
  void optionclose_Click();
  void Form_LostFocus();
};

// The scientist's window with a text and no offer: his refusals in the breeding
// lab, his thanks for a superstrain grown. Like his offers, it waits its turn
// behind a text of his the player has not seen.
void ShowScientistNotice(Game& game, std::string text);

// The superstrain's name for a value: "STR8", "STR8.67".
inline std::string SuperstrainName(const std::string& value) { return "STR" + value; }

}  // namespace tamsel
