// The image combo's text box: completion from the items, and its keys.
#include <algorithm>

#include "kernel/ascii_case.h"
#include "widgets/is_combo.h"

namespace tamsel {

// Like a text box, only a real change of the text counts, and it puts the caret first.
void ISCombo::SetBoxText(const std::string& text) {
  if (text == box_.text) return;
  box_.text = text;
  box_.selStart = box_.selLength = 0;
  TextChange();
}

// A text the control shows by itself (a chosen, stepped-to or cut-back item) is left
// as it is: completing it again could show another item than the one chosen.
void ISCombo::ShowOwnText(const std::string& text) {
  skipComplete_ = autocomplete_ && text != box_.text && !text.empty();
  SetBoxText(text);
}

void ISCombo::TextEdited(const std::string& text, std::size_t caret) {
  if (text == box_.text) return;
  box_.text = text;
  box_.selStart = std::min(caret, text.size());
  box_.selLength = 0;
  TextChange();
}

void ISCombo::TextSelected(std::size_t start, std::size_t length) {
  box_.selStart = std::min(start, box_.text.size());
  box_.selLength = std::min(length, box_.text.size() - box_.selStart);
}

void ISCombo::TextChange() {
  if (autocomplete_) Complete();
  if (Change) Change();
}

void ISCombo::SelectAll() {
  box_.selStart = 0;
  box_.selLength = box_.text.size();
}

// The first item that starts with the typed text shows in its own case, the completed
// tail selected so the next key replaces it.
std::int16_t ISCombo::Complete() {
  if (box_.text.empty() || skipComplete_) {
    skipComplete_ = false;
    return 0;
  }
  typedLength_ = box_.text.size();
  const std::string typed = AsciiUppercase(box_.text);
  for (int index = 0; index < ItemCount(); ++index) {
    const std::string& item = itemTexts_[index];
    if (AsciiUppercase(item) == typed) return 0;
    if (AsciiUppercase(item.substr(0, typedLength_)) != typed) continue;
    skipComplete_ = true;
    SetBoxText(item);
    box_.selStart = typedLength_;
    box_.selLength = item.size() - typedLength_;
    currentIndex_ = static_cast<std::int16_t>(index);
    if (cDown_) cDown_->m_bPreserve = false;
    return 0;
  }
  // The index a typed item added with Enter takes.
  currentIndex_ = static_cast<std::int16_t>(ItemCount());
  return 0;
}

void ISCombo::TextKeyDown(int keyCode) {
  if (!autocomplete_ || box_.selLength == 0) return;
  if (keyCode == kBackspace && typedLength_ != 0) {
    // The key then takes the last typed character with the completed tail.
    box_.selStart = typedLength_ - 1;
    box_.selLength = box_.text.size() - typedLength_ + 1;
  } else if (keyCode == kDelete) {
    SetBoxText(box_.text.substr(0, typedLength_));
    skipComplete_ = true;
  }
}

void ISCombo::TextKeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii == kEnter) EnterKey();
  if (KeyAscii == kEscape) EscapeKey();
  if (KeyPress) KeyPress(KeyAscii);
  std::int16_t item = currentIndex_;
  if (ItemClick) ItemClick(item);
}

// A typed text that is no item becomes one, with the control's icon.
void ISCombo::EnterKey() {
  if (Search(box_.text) == 0 && !box_.text.empty()) AddItem(box_.text, icon_);
  ShowItemPicture(currentIndex_);
  SelectAll();
  if (listShowing_ && cDown_) cDown_->HideWindow();
  listShowing_ = false;
}

void ISCombo::EscapeKey() {
  if (listShowing_ && cDown_) cDown_->HideWindow();
  ShowOwnText(box_.text.substr(0, box_.selStart));
  listShowing_ = false;
}

void ISCombo::TextKeyUp(int keyCode, int shift) {
  if (keyCode != kUp && keyCode != kDown) return;
  if ((shift & 7) == kAltAlone) {
    OpenList();
  } else if (ItemCount() > 0) {
    StepItem(keyCode);
  }
}

void ISCombo::StepItem(int keyCode) {
  const int step = keyCode == kUp ? -1 : 1;
  currentIndex_ = static_cast<std::int16_t>(std::clamp(currentIndex_ + step, 0, ItemCount() - 1));
  ShowOwnText(itemTexts_[currentIndex_]);
  ShowItemPicture(currentIndex_);
  SelectAll();
}

// An index past the items (a typed text never added) leaves the picture as it is.
void ISCombo::ShowItemPicture(int index) {
  if (index >= 0 && index < ItemCount()) shownPicture_ = itemPictures_[index];
}

}  // namespace tamsel
