#pragma once
// The backdrop's menu tree, in display order, as the menu bar shows it: each item's
// name, caption, the state it shows and what a click on it does.
#include <span>
#include <string_view>

namespace tamsel {

class Blank;

struct MenuItem {
  std::string_view name;
  std::string_view caption;
  std::string_view parent;  // empty for a top menu
  bool Blank::*enabled;     // none: always enabled
  bool Blank::*checked;     // none: never carries a check mark
  void (Blank::*click)();   // none: the item opens its submenu, or does nothing yet
};

std::span<const MenuItem> BlankMenu();

// The item's own states; an item under a disabled menu may itself be enabled.
bool Enabled(const Blank& blank, const MenuItem& item);
bool Checked(const Blank& blank, const MenuItem& item);

// A click on the named item, as the menu bar makes it; an item out of reach does nothing.
void ClickMenuItem(Blank& blank, std::string_view name);

}  // namespace tamsel
