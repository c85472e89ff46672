/*
 * Builds combo items that differ from the defaults in one field, and a combo whose ItemClick
 * handler turns events into strings that a test can compare.
 */
#pragma once
// A combo box filled with rows, logging the ItemClick events it raises.
#include <initializer_list>
#include <string>
#include <vector>

#include "widgets/s_combo_box.h"

namespace tamsel::testing {

// Item fields beside the defaults.
inline ComboItem Numbered(std::int32_t number) {
  ComboItem fields;
  fields.IndexItem = number;
  return fields;
}
inline ComboItem Disabled() {
  ComboItem fields;
  fields.EnabledItem = false;
  return fields;
}
inline ComboItem WithSeparator() {
  ComboItem fields;
  fields.SeparatorLine = true;
  return fields;
}

struct ComboOnWindow {
  explicit ComboOnWindow(std::initializer_list<std::string> rows = {}) {
    for (const std::string& row : rows) combo.AddItem(row);
    // The handler holds this, so a copied or moved ComboOnWindow would log into the old object.
    // Text and index are joined by a space: the fifth row of Fill logs as "item 5 5".
    combo.ItemClick = [this](const std::string& text, std::int32_t index) {
      clicks.push_back(text + " " + std::to_string(index));
    };
  }
  void Fill(int count) {
    for (int row = 1; row <= count; ++row) combo.AddItem("item " + std::to_string(row));
  }

  SComboBox combo;
  std::vector<std::string> clicks;
};

}  // namespace tamsel::testing
