#pragma once
// A window's combo box element on a drawn combo: the control shows the element's
// list, text and enabled state, and the player's pick reaches the game's handler.
#include <cstdint>
#include <functional>
#include <string>

#include "kernel/elements.h"
#include "platform/view_host.h"
#include "widgets/drawn_combo.h"

namespace tamsel {

// What sets one game chooser apart from the others; the rest of their look is shared.
struct ComboLook {
  std::uint32_t normalBorder;
  std::uint32_t disabledColour;
  std::int32_t xpAppearance;
};

// The shops' article lists and the stash window's strain list.
inline constexpr ComboLook kListLook{0x21382B, 0x728179, 1};

// The settings a game chooser is placed with.
DesignSettings ChooserDesign(const ComboLook& look);

class ElementCombo : public DrawnCombo {
 public:
  // Runs inside the game's dispatch with the chosen text and its 1-based place.
  using Pick = std::function<void(const std::string& text, int listIndex)>;

  ElementCombo(QWidget* parent, const std::string& name, const ComboLook& look,
               const ComboBox& model, ViewHost& host, Pick pick);
  // Copies the element into the control; nothing here raises a pick.
  void Refresh();

 private:
  bool ShowItems();

  const ComboBox& model_;
};

}  // namespace tamsel
