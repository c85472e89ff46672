// The drop-down list: opening and closing it from the face, its height and
// scroll bar, the pointer over its rows and the keys that move through it.
#include <algorithm>
#include <cstdlib>

#include "widgets/s_combo_box.h"

namespace tamsel {
namespace {

bool IsNavigationKey(int keyCode) {
  return keyCode == SComboBox::kPageUp || keyCode == SComboBox::kPageDown ||
         keyCode == SComboBox::kEnd || keyCode == SComboBox::kHome || keyCode == SComboBox::kUp ||
         keyCode == SComboBox::kDown;
}

}  // namespace

// Only a left press on a closed list opens it; a left press on an open one, and every other
// button, goes to CloseListHot.
void SComboBox::FacePress(int button) {
  if (!enabled_) return;
  if (!listOpen_ && button == kLeftButton)
    OpenList();
  else
    CloseListHot();
}

void SComboBox::CloseListHot() {
  Paint(FaceState::Hot);
  clickLatch_ = false;
}

// Each opening works out the scroll range and where the chosen item shows.
void SComboBox::OpenList() {
  clickLatch_ = true;
  // hotRow_ counts from zero with -1 for none, while navRow_ and the items count from one: hotRow_
  // 4 and navRow_ 5 are the same row.
  hotRow_ = -1;
  navRow_ = ListIndex();
  // InitialScroll reads scrollMax_, so the range comes first: a length of 20 with 8 shown gives
  // 12, a short list 0.
  scrollMax_ = std::max(0, MaxListLength() - NumberItemsToShow());
  scrollValue_ = InitialScroll();
  overList_ = false;
  Paint(FaceState::Pressed);
  listOpen_ = true;
  scrollBarShown_ = NumberItemsToShow() < MaxListLength();
  if (OnListRedraw) OnListRedraw();
}

// With 20 items, 8 shown and scrollMax_ 12, item 5 opens at 1 (rows 2 to 9), item 10 at 12 - 8 = 4
// (rows 5 to 12) and item 15 at 12. The first item, or no choice, opens at 0.
std::int32_t SComboBox::InitialScroll() {
  const std::int32_t chosen = selectedIndex_, top = scrollMax_, shown = NumberItemsToShow();
  if (chosen < top && ListCount() > shown && chosen > 1)
    return shown < chosen - 1 ? std::abs(top - shown) : 1;
  return chosen > top ? top : 0;
}

int SComboBox::ListHeightTwips() {
  const std::int32_t count = ListCount(), shown = NumberItemsToShow();
  if (count > shown) return shown * kRowTwips;
  return count >= 1 ? count * kRowTwips : kEmptyListTwips;
}

void SComboBox::SetScrollValue(std::int32_t value) {
  scrollValue_ = std::clamp(value, 0, scrollMax_);
  ScrollChanged();
}

// Once overList_ is set, HighlightedItem goes by hotRow_ instead of the chosen item, so the
// cursor's row is copied there.
void SComboBox::ScrollChanged() {
  overList_ = true;
  hotRow_ = std::abs(navRow_ - 1);
  if (listOpen_ && OnListRedraw) OnListRedraw();
}

// A disabled row takes no highlight; the last one drawn stays.
void SComboBox::ListPointerMove(int y) {
  overList_ = true;
  const std::int32_t row = y / kRowPixels;
  if (row + 1 + scrollValue_ > MaxListLength()) return;
  // The cursor moves even onto a disabled row, so the next key goes on from there.
  navRow_ = row + scrollValue_ + 1;
  if (!EnabledAt(navRow_)) {
    hotRow_ = -1;
    return;
  }
  hotRow_ = row + scrollValue_;
  if (OnListRedraw) OnListRedraw();
}

void SComboBox::ListClick() {
  const std::int32_t chosen = hotRow_ + 1;
  if (!EnabledAt(chosen)) return;
  selectedIndex_ = chosen;
  SetText(items_[chosen].text);
  Paint(FaceState::Normal);
  scrollBarShown_ = false;
  // The handler runs last and gets a copy, so it sees the new choice and may change the items.
  const std::string chosenText = items_[chosen].text;
  const std::int32_t index = ListIndex();
  if (ItemClick) ItemClick(chosenText, index);
}

// Before the pointer or a key moves in the open list it marks the chosen item.
std::optional<std::int32_t> SComboBox::HighlightedItem() const {
  if (!overList_) {
    const bool marked =
        !text_.empty() && EnabledAt(selectedIndex_) && text_ == items_[selectedIndex_].text;
    return marked ? std::optional(selectedIndex_) : std::nullopt;
  }
  const std::int32_t item = hotRow_ + 1;
  // The min keeps EnabledAt's argument from passing the end of the list; Exists then tests the
  // number itself.
  return hotRow_ >= 0 && EnabledAt(std::min(item, ListCount())) && Exists(item)
             ? std::optional(item)
             : std::nullopt;
}

void SComboBox::PointerOverFace(bool over) {
  if (!enabled_ || listOpen_) return;
  if (over) {
    clickLatch_ = false;
    // hoverDrawn_ limits the painting to one on entering and one on leaving, however many moves
    // come in.
    if (!hoverDrawn_) Paint(FaceState::Hot);
    hoverDrawn_ = true;
  } else if (hoverDrawn_) {
    Paint(FaceState::Normal);
    hoverDrawn_ = false;
  }
}

// Keys move the list's cursor, never the choice.
void SComboBox::KeyDown(int keyCode) {
  if (!enabled_) return;
  if (keyCode == kEnter) {
    if (listOpen_) CloseListHot();
  } else if (keyCode == kF4) {
    FacePress(kLeftButton);
  } else if (IsNavigationKey(keyCode)) {
    MoveNav(keyCode);
    ScrollChanged();
  }
}

void SComboBox::MoveNav(int keyCode) {
  const std::int32_t shown = NumberItemsToShow(), count = itemCount();
  std::int32_t& nav = navRow_;
  std::int32_t& top = scrollValue_;
  switch (keyCode) {
    case kPageUp:
      if (nav > shown) {
        // With 8 shown, row 15 goes to 6 and a top of 10 to 1; from row 8 or above the jump is to
        // the start.
        nav = std::max(1, nav - shown - 1);
        top = std::max(0, top - shown - 1);
      } else {
        nav = 1;
        top = 0;
      }
      break;
    case kPageDown:
      if (nav < count) {
        nav = std::min(count, nav + shown - 1);
        top = std::min(scrollMax_, top + shown - 1);
      } else {
        nav = count;
        top = scrollMax_;
      }
      break;
    case kEnd:
      nav = count;
      top = scrollMax_;
      break;
    case kHome:
      nav = 1;
      top = 0;
      break;
    case kUp:
      // The decrement sits in the condition, so the cursor moves even when the scroll does not.
      // With 8 shown, 20 to 19 leaves top alone, since 19 - 8 is not below 8, while 16 to 15
      // lowers it.
      if (nav > 1 && --nav - shown < shown && top > 0) --top;
      break;
    case kDown:
      if (nav < count && ++nav > shown && top < scrollMax_) ++top;
      break;
  }
}

}  // namespace tamsel
