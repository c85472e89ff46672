// The combo box's items, its chosen item and its properties.
#include "widgets/s_combo_box.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "kernel/ascii_case.h"

namespace tamsel {

// Keeps the combo box's items, the chosen one and the stored properties, and asks for a repaint
// when the face changes. items_ holds a placeholder at index 0, so real items run from 1 to
// itemCount(). A choice by number goes through SelectIndex, which sets the hot row and the
// selection before the text. Adding and removing items also reset the list's length limit, which
// the count of visible rows is worked out from.
bool SComboBox::IndexItemExists(std::int32_t number) const {
  return std::ranges::any_of(items_.begin() + 1, items_.end(),
                             [number](const ComboItem& item) { return item.IndexItem == number; });
}

void SComboBox::AddItem(const std::string& text, ComboItem fields) {
  items_.emplace_back();
  const std::int32_t count = itemCount();
  const std::int32_t wanted = fields.IndexItem;
  // A wanted number is taken only if it is free and below the new count; otherwise the item gets
  // the count. With items 1 to 3 present, asking for 2 gives 4. The blank record just appended
  // carries -1, so it can't clash with a valid number.
  fields.IndexItem = !IndexItemExists(wanted) && wanted >= 1 && wanted < count ? wanted : count;
  if (!fields.EnabledItem) fields.ColorTextItem = DisabledColor();
  if (text.size() > longestItemText_.size()) longestItemText_ = text;
  if (!fields.ImageItem.empty()) hasImages_ = true;
  fields.text = text;
  items_.back() = std::move(fields);
  SetMaxListLength(count);
}

bool SComboBox::ChangeItem(std::int32_t index, const std::string& text, ComboItem fields) {
  if (index < 0 || index > itemCount()) return false;
  ComboItem& item = items_[index];
  if (!fields.EnabledItem) fields.ColorTextItem = LightenColor(DisabledColor(), 176);
  const std::int32_t wanted = fields.IndexItem;
  // The item's own number counts as taken too, but the fallback is that same number, so passing it
  // or the default -1 leaves the numbering alone.
  fields.IndexItem =
      !IndexItemExists(wanted) && wanted >= 1 && wanted < itemCount() ? wanted : item.IndexItem;
  if (!fields.ImageItem.empty()) hasImages_ = true;
  fields.text = text;
  item = std::move(fields);
  return true;
}

// A number outside the list removes nothing: removing the last item instead
// would lose a row the caller never named.
void SComboBox::RemoveItem(std::int32_t index) {
  if (!Exists(index)) return;
  items_.erase(items_.begin() + index);
  // Closes the gap in the numbers: with item 2 of 4 removed, the old 3 and 4 become 2 and 3.
  for (std::int32_t position = 1; position <= itemCount(); ++position)
    items_[position].IndexItem = position;
  SetMaxListLength(std::abs(MaxListLength() - 1));
  RemoveSelectionOfRemoved();
}

// The text is cleared when it names the item just past the list's new length.
void SComboBox::RemoveSelectionOfRemoved() {
  const std::int32_t past = MaxListLength() + 1;
  if (!Exists(past) || items_[past].text != text_) return;
  selectedIndex_ = -1;
  SetText("");
}

void SComboBox::Clear() {
  // One record stays, because itemCount() subtracts the placeholder and would give -1 without it.
  items_.resize(1);
  items_[0] = {};
  hasImages_ = false;
}

// Returns the first match from the top, or -1. Compare 0 finds the text anywhere in an item and 1
// needs the whole item, both ignoring ASCII case; 2 needs an exact match.
std::int32_t SComboBox::FindItemText(const std::string& text, std::int32_t compare) const {
  if (text.empty() || compare < 0 || compare > 2) return -1;
  const std::string upper = AsciiUppercase(text);
  for (std::int32_t index = 1; index <= itemCount(); ++index) {
    const std::string& item = items_[index].text;
    const bool found = compare == 0   ? AsciiUppercase(item).find(upper) != std::string::npos
                       : compare == 1 ? AsciiUppercase(item) == upper
                                      : item == text;
    if (found) return index;
  }
  return -1;
}

// An exchange sort by character code; every position keeps its number while
// the rest of the item moves.
void SComboBox::OrderList(std::int16_t order) {
  if (order != 1 && order != 2) return;
  for (std::int32_t j = 1; j <= itemCount(); ++j) {
    for (std::int32_t k = j + 1; k <= itemCount(); ++k) {
      const std::string& first = items_[j].text;
      const std::string& later = items_[k].text;
      // Order 1 sorts upwards and 2 downwards. The comparison goes by character code, so "Zed"
      // comes before "apple" in order 1.
      if (order == 1 ? later < first : later > first) {
        std::swap(items_[j], items_[k]);
        // The first swap moved the numbers along with the items; this one puts them back to their
        // positions.
        std::swap(items_[j].IndexItem, items_[k].IndexItem);
      }
    }
  }
}

void SComboBox::ItemEnabled(std::int32_t index, bool enabled) {
  if (index >= 0 && index <= itemCount()) items_[index].EnabledItem = enabled;
}

// Not a plain read: it also makes the item the selected and hot row, and its repaint closes an
// open list. The face's text is left as it was.
std::optional<std::string> SComboBox::List(std::int32_t index) {
  if (index < 0 || index > itemCount()) return std::nullopt;
  selectedIndex_ = index;
  hotRow_ = index;
  Redraw();
  return items_[index].text;
}

std::string SComboBox::ItemTag() const {
  return selectedIndex_ >= 0 && selectedIndex_ <= itemCount() ? items_[selectedIndex_].ItemTag : "";
}

std::string SComboBox::GetControlVersion() const {
  const std::time_t now = std::time(nullptr);
  const int year = std::localtime(&now)->tm_year + 1900;
  return "Tamsel drawn combo box 1.0, " + std::to_string(year) + ".";
}

std::int32_t SComboBox::SelectIndex(std::int32_t index) {
  // Here -1 asks for the current choice, so with item 3 selected its text is shown again and 3 is
  // returned. A selection of 0 counts as none.
  if (itemCount() > 0 && index == -1) index = selectedIndex_ == 0 ? -1 : selectedIndex_;
  if (Exists(index)) {
    hotRow_ = index;
    selectedIndex_ = index;
    SetText(items_[index].text);
  }
  return index;
}

bool SComboBox::SetListIndex(std::int32_t index) {
  if (index > itemCount()) return false;
  SelectIndex(index);
  return true;
}

void SComboBox::SetText(const std::string& text) {
  ShowFaceText(text);
  Redraw();
}

void SComboBox::SetMaxListLength(std::int32_t length) {
  // A length outside 1 to the item count becomes the count: 10 with five items gives 5. With no
  // items it becomes -1, which MaxListLength() reads as following the count.
  maxListLength_ = length >= 1 && length <= itemCount() ? length : ListCount();
}

std::int32_t SComboBox::NumberItemsToShow() {
  // A limit of -1 is stored as it is, so the count then stays automatic for the next read.
  if (numberItemsToShow_ < 0) numberItemsToShow_ = MaxListLength() > 8 ? 7 : MaxListLength();
  return numberItemsToShow_;
}

void SComboBox::SetNumberItemsToShow(std::int32_t count) {
  const std::int32_t longest = MaxListLength();
  // A count is kept only from 2 up to one below the limit. With a limit of 12, asking for 20 gives
  // 12 - 8 = 4; with a limit of 8 or less, the item count is used.
  if (count > 1 && count < longest)
    numberItemsToShow_ = count;
  else
    numberItemsToShow_ = longest > 8 ? longest - 8 : ListCount();
}

void SComboBox::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Redraw();
}

void SComboBox::SetAppearanceCombo(std::int32_t look) {
  appearance_ = look <= 0 ? 1 : look;
  Redraw();
}

void SComboBox::SetStyle(std::int32_t style) {
  style_ = style;
  Redraw();
}

void SComboBox::SetXpAppearance(std::int32_t scheme) {
  xpAppearance_ = scheme;
  Redraw();
}

std::uint32_t SComboBox::Colour(ComboColour which) const {
  return colours_[static_cast<int>(which)];
}

std::uint32_t SComboBox::DisabledColor() const {
  return LightenColor(Colour(ComboColour::DisabledColor), 94);
}

void SComboBox::SetColour(ComboColour which, std::uint32_t colour) {
  colours_[static_cast<int>(which)] = colour;
  Redraw();
}

// Any paint but the pressed one closes an open list.
void SComboBox::Paint(FaceState state) {
  face_ = state;
  if (state != FaceState::Pressed) listOpen_ = false;
  if (OnRedraw) OnRedraw();
}

namespace {

// Matches the order of picturesUser_. The enum's own values can't serve as an index, as Disabled
// is -1.
std::size_t PictureSlot(FaceState state) {
  switch (state) {
    case FaceState::Hot:
      return 1;
    case FaceState::Pressed:
      return 2;
    case FaceState::Disabled:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

const ControlPicture& SComboBox::PictureUser(FaceState state) const {
  return picturesUser_[PictureSlot(state)];
}

void SComboBox::SetPictureUser(FaceState state, ControlPicture picture) {
  picturesUser_[PictureSlot(state)] = std::move(picture);
  Redraw();
}

bool SComboBox::PressFlashes() const {
  return appearance_ == 2 || appearance_ == 8 || (appearance_ == 3 && xpAppearance_ != 7);
}

void SComboBox::EndPressFlash() {
  // A flash that ends after the list has closed or the face has changed does nothing.
  if (!listOpen_ || face_ != FaceState::Pressed || !PressFlashes()) return;
  // Set directly, because Paint would close the open list for any state but Pressed.
  face_ = FaceState::Normal;
  if (OnRedraw) OnRedraw();
}

// The state is never Pressed here, so a setter that ends in this call also closes an open list.
void SComboBox::Redraw() { Paint(enabled_ ? FaceState::Normal : FaceState::Disabled); }

}  // namespace tamsel
