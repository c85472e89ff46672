// The image combo's items, properties and layout.
#include "widgets/is_combo.h"

#include <algorithm>

#include "kernel/ascii_case.h"

namespace tamsel {
namespace {

constexpr std::uint32_t kWindowColour = 0x80000005, kButtonFace = 0x8000000F,
                        kWindowText = 0x80000012, kGrayText = 0x80000011;

}  // namespace

std::int16_t ISCombo::Search(const std::string& text) const {
  // The match is exact, unlike Find, and the answer is 1 or 0 rather than a position.
  return std::ranges::find(itemTexts_, text) != itemTexts_.end() ? 1 : 0;
}

int ISCombo::Find(const std::string& item) const {
  const auto found = std::ranges::find_if(
      itemTexts_, [&](const std::string& text) { return SameIgnoringAsciiCase(text, item); });
  return found == itemTexts_.end() ? -1 : static_cast<int>(found - itemTexts_.begin());
}

bool ISCombo::AddItem(const std::string& text, const ControlPicture& iImage) {
  // Find ignores ASCII case, so "Red" is refused once "red" is there.
  if (Find(text) >= 0) return false;
  itemTexts_.push_back(text);
  itemPictures_.push_back(iImage);
  return true;
}

bool ISCombo::remove(int position) {
  if (position < 1 || position > ItemCount()) return false;
  // Callers count from 1 and the vectors from 0: position 1 removes index 0.
  RemoveAt(position - 1);
  return true;
}

bool ISCombo::remove(const std::string& item) {
  const int index = Find(item);
  if (index < 0) return false;
  RemoveAt(index);
  return true;
}

// Texts and pictures are parallel vectors read with one index, so both must lose the same entry.
void ISCombo::RemoveAt(int index) {
  itemPictures_.erase(itemPictures_.begin() + index);
  itemTexts_.erase(itemTexts_.begin() + index);
}

void ISCombo::Clear() {
  itemTexts_.clear();
  itemPictures_.clear();
  currentIndex_ = 0;
}

void ISCombo::SetStyle(std::int32_t style) {
  style_ = style;
  pointerInside_ = false;
  tracking_ = true;
}

// The new icon also replaces whatever picture the face is showing, an item's included.
void ISCombo::SetIcon(const ControlPicture& icon) { icon_ = shownPicture_ = icon; }

void ISCombo::SetTextAlign(std::int32_t align) {
  textAlign_ = align;
  Layout();
}

void ISCombo::SetColour(IsComboColour which, std::uint32_t colour) {
  colours_[Index(which)] = colour;
  // Only the font colour reaches the text box at once; the back colour waits for Repaint.
  if (which == IsComboColour::FontColor) box_.foreColour = colour;
}

void ISCombo::SetEnabled(bool enabled) {
  enabled_ = enabled;
  box_.backColour = enabled ? kWindowColour : kButtonFace;
  box_.foreColour = enabled ? kWindowText : kGrayText;
  box_.locked = !enabled;
  box_.enabled = enabled;
  // This overwrites a hot or pressed look, and Repaint leaves the text colour alone while the
  // combo is painted disabled.
  lookState_ = enabled ? Normal : Disabled;
}

void ISCombo::Resize(int width, int height) {
  // The minimum width leaves the text 56 - 16 - 16 - 10 = 14 pixels.
  width_ = std::max(width, kMinWidth);
  height_ = std::max(height, kMinHeight);
  Layout();
}

void ISCombo::SetTextBoxHeight(int height) {
  textBoxHeight_ = height;
  Layout();
}

void ISCombo::Layout() {
  // At 56 x 21 with a text box 17 high, the icon starts at 4, the text spans 23 to 37 and the
  // button 38 to 54, leaving 2 pixels at the right edge.
  imgItem_ = {4, (height_ - kIconSize) / 2, kIconSize, kIconSize};
  textRect_ = {kIconSize + 7, (height_ - textBoxHeight_) / 2,
               width_ - kIconSize - kButtonWidth - 10, textBoxHeight_};
  buttonRect_ = {width_ - 18, 2, kButtonWidth, height_ - 4};
  // Other values, such as the default 4, leave the box's alignment as it was.
  switch (textAlign_) {
    case 0:
      box_.alignment = TextAlignment::Left;
      break;
    case 1:
      box_.alignment = TextAlignment::Right;
      break;
    case 2:
      box_.alignment = TextAlignment::Centre;
      break;
  }
}

}  // namespace tamsel
