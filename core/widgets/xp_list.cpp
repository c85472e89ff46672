#include "widgets/xp_list.h"

#include <algorithm>

namespace tamsel {

std::int16_t XPList::NumberOfItemsToShow() const {
  const std::int16_t count = ListCount().value_or(0);
  return maxListLength_ < count ? maxListLength_ : count;
}

bool XPList::ExpandList() {
  if (!items_) return false;
  expanded_ = true;
  rows_ = std::max<int>(NumberOfItemsToShow(), 0);
  // 32-bit lengths: a list of more than 126 items still opens.
  height_ = rows_ * kRowTwips + kOpenExtraTwips;
  arrow_ = ArrowLook::Pressed;
  barShown_ = rows_ >= maxListLength_;
  // Drawing the rows moves the band onto the hovered row when it is in sight.
  const int row = hoverIndex_ - scrollValue_;
  if (row >= 0 && row < rows_) highlightTop_ = row * kRowTwips + kHighlightOffset;
  return true;
}

void XPList::RetractList() {
  expanded_ = false;
  height_ = kClosedTwips;
  arrow_ = ArrowLook::Hot;
}

void XPList::ResizeList(std::int16_t NewSize) {
  if (!items_) items_.emplace();
  items_->resize(std::max(NewSize + 1, 0));
}

bool XPList::Add(const std::string& NewItem) {
  if (!items_) return false;
  items_->push_back(NewItem);
  UpdateScrollMax();
  return true;
}

void XPList::remove(std::int16_t Index) {
  // The last item stays: the list is never left without its first row.
  if (!items_ || Index < 0 || Index >= static_cast<int>(items_->size()) || items_->size() < 2)
    return;
  items_->erase(items_->begin() + Index);
  UpdateScrollMax();
}

bool XPList::ChangeItem(std::int16_t Index, const std::string& NewValue) {
  if (!items_ || Index < 0 || Index >= static_cast<int>(items_->size())) return false;
  (*items_)[Index] = NewValue;
  return true;
}

std::optional<std::int16_t> XPList::ListCount() const {
  if (!items_) return std::nullopt;
  return static_cast<std::int16_t>(items_->size());
}

void XPList::Reset() {
  items_.emplace(1);
  height_ = kClosedTwips;
}

void XPList::UnHighlightList() {
  if (expanded_) return;
  arrow_ = ArrowLook::Normal;
  border_ = kRestBorder;
}

void XPList::HighlightArrow() {
  if (expanded_) return;
  arrow_ = ArrowLook::Hot;
  border_ = kHotBorder;
}

void XPList::ReadProperties(const DesignSettings& design) {
  SetText(design.Read<std::string>("Text", ""));
  SetMaxListLength(design.Read<std::int16_t>("MaxListLength", 10));
}

void XPList::WriteProperties(DesignSettings& design) const {
  design.Write<std::string>("Text", caption_, "");
  design.Write<std::int16_t>("MaxListLength", maxListLength_, 10);
}

void XPList::PointerOverRows(int y) {
  if (!expanded_) return;
  // The row under the pointer: a whole row's height picks one row, never the next.
  int hover = std::max(y, 0) / kRowTwips + scrollValue_;
  hover = std::min(hover, maxListLength_ + scrollValue_ - 1);
  hover = std::min(hover, ListCount().value_or(0) - 1);
  hoverIndex_ = static_cast<std::int16_t>(std::max(hover, 0));
  ExpandList();
}

void XPList::ClickRows() {
  if (!items_ || hoverIndex_ >= static_cast<int>(items_->size())) return;
  // A copy: the handlers may change the items.
  const std::string chosen = (*items_)[hoverIndex_];
  const std::int16_t index = hoverIndex_;
  caption_ = chosen;
  RetractList();
  if (SelectionMade) SelectionMade(chosen, index);
}

void XPList::SetScrollValue(int value) {
  scrollValue_ = std::clamp(value, 0, std::max(scrollMax_, 0));
  ExpandList();
  if (maxListLength_ + scrollValue_ - 1 < hoverIndex_ || hoverIndex_ < scrollValue_)
    highlightTop_ = kHighlightHidden;
}

void XPList::UpdateScrollMax() { scrollMax_ = *ListCount() - maxListLength_; }

}  // namespace tamsel
