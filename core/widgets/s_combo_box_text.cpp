// The face's text: what typing and writes by code do to the chosen item, and
// the optional completion of a typed word.
#include "widgets/s_combo_box.h"

namespace tamsel {

void SComboBox::Type(const std::string& text, int keyAscii) {
  if (!enabled_) return;
  lastKeyAscii_ = keyAscii;
  ShowFaceText(text);
}

// Like a text box, the face reacts only to a text that really changed.
void SComboBox::ShowFaceText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  completionStart_.reset();
  TextChanged();
}

void SComboBox::TextChanged() {
  if (!autoComplete_)
    MatchExactly();
  else if (lastKeyAscii_ != kBackspace)
    Complete();
}

// The exact match is chosen silently and scrolled into the list.
void SComboBox::MatchExactly() {
  const std::int32_t found = FindItemText(text_, 2);
  if (found < 1) selectedIndex_ = -1;
  if (!EnabledAt(found)) return;
  selectedIndex_ = found;
  navRow_ = found;
  const std::int32_t shown = NumberItemsToShow();
  scrollValue_ = found <= shown && shown > 0 ? 0 : scrollMax_;
  ScrollChanged();
}

// The first item holding the typed text, ignoring case, completes it from the
// typed length on; the completed part stays selected so the next key replaces it.
void SComboBox::Complete() {
  const std::int32_t found = FindItemText(text_, 0);
  if (found < 1) {
    selectedIndex_ = -1;
    return;
  }
  const std::string typed = text_;
  const std::string& item = items_[found].text;
  ShowFaceText(item.size() > typed.size() ? typed + item.substr(typed.size()) : typed);
  completionStart_ = typed.size();
  const std::int32_t exact = FindItemText(text_, 2);
  if (exact < 1) selectedIndex_ = -1;
  if (!EnabledAt(exact)) return;
  selectedIndex_ = exact;
  navRow_ = exact;
}

}  // namespace tamsel
