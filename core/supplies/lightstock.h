#pragma once
// The lamps bought, up to five, in the order they were bought; an empty first
// place means none yet. The hidden lamp holder has no behaviour of its own.
#include <array>
#include <string>
#include <vector>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Lightstock : public Window {
 public:
  using Window::Window;
  std::array<Text, 5> light{Text(""), Text(""), Text(""), Text(""), Text("")};
  // Enabled: the place was filled by a purchase. Not saved, so false after a load.
  std::array<Button, 5> lselect{Button(false), Button(false), Button(false), Button(false),
                                Button(false)};
};

// Owning a lamp is judged by the first place alone.
bool OwnsLamp(Game& game);
// The owned lamps' names, in place order.
std::vector<std::string> OwnedLampNames(Game& game);

enum class LampPurchase { Added, AlreadyOwned, NoSpace };
// A bought lamp takes the lowest empty place and is appended to the lamp list of
// every plant slot; the lists of occupied slots become usable. A lamp already
// owned, or a sixth one, changes nothing.
LampPurchase AddOwnedLamp(Game& game, const std::string& lampName);

// After a load: the restored lamps go into the three lamp lists once, and the
// lists of occupied slots become usable. No lamp is shown as chosen.
void RefillLightSourceLists(Game& game);

}  // namespace tamsel
