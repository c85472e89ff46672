/*
 * Keeps the pop-up's row, highlight and scroll in step while it is open. PopUp takes its height
 * and scroll range from m_Items, so the rows must be filled in first. Keys and the pointer then
 * move currentItem_; the arrow keys highlight it at once, the pointer's row waits for Tick.
 * Choosing and closing both hide the window through Reset before the owner is told.
 */
#include "widgets/wnd_down.h"

#include <algorithm>

namespace tamsel {

bool wndDown::SetSelectedItem(std::int16_t iSelectedItem) {
  // With 20 rows ScrollMax is 12: row 19 needs scroll 12 and is taken, row 20 would need 13 and is
  // refused with nothing changed.
  if (iSelectedItem > kVisibleRows && iSelectedItem - (kVisibleRows - 1) > ScrollMax())
    return false;
  currentItem_ = iSelectedItem;
  if (currentItem_ > kVisibleRows) SetScrollValue(currentItem_ - (kVisibleRows - 1));
  HighlightItem(currentItem_);
  return true;
}

void wndDown::PopUp(int X, int Y, double lWidth, std::int16_t iSelectedItem, int screenHeightTwips,
                    int twipsPerPixelY) {
  m_ShowingList = visible_ = true;
  // Eight rows and the border at most; more scroll.
  heightPixels_ = std::min(Count(), static_cast<int>(kVisibleRows)) * kRowPixels + 2;
  const int height = twipsPerPixelY * heightPixels_;
  // Above, the window clears its own height and the combo's, which is in pixels. At 15 twips per
  // pixel, 138 pixels and a 20-pixel combo put the top at Y - 2070 - 300.
  const int top = Y + height <= screenHeightTwips ? Y : Y - height - twipsPerPixelY * parentHeight_;
  place_ = {X, top, static_cast<int>(lWidth), height};
  scrollValue_ = 0;
  highlightedItem_ = 0;
  currentItem_ = iSelectedItem;
  // The chosen row becomes the last one in sight.
  if (currentItem_ > kVisibleRows)
    SetScrollValue(std::min<int>(currentItem_ - (kVisibleRows - 1), ScrollMax()));
  HighlightItem(currentItem_);
}

void wndDown::PointerOverRow(std::int16_t row) {
  tracking_ = true;
  currentItem_ = row;
}

void wndDown::Tick(bool pointerOverArea) {
  if (!pointerOverArea) {
    tracking_ = false;
    // Only the highlight goes back to the first row; currentItem_ stays, so the keys go on from
    // it.
    HighlightItem(0);
    pointerInList_ = false;
  } else if (!pointerInList_) {
    pointerInList_ = true;  // the first tick only notes the entry
  } else if (lastTickItem_ != currentItem_) {
    HighlightItem(currentItem_);
  }
  lastTickItem_ = currentItem_;
}

void wndDown::ClickRow(std::int16_t row) {
  // End on an empty list leaves currentItem_ at -1, and this check stops Enter from indexing with
  // it.
  if (row >= 0 && row < Count()) Choose(row);
}

void wndDown::KeyUp(int keyCode) {
  const int last = Count() - 1;
  switch (keyCode) {
    case kUp:
    case kLeft:
      if (currentItem_ > 0) --currentItem_;
      if (ScrollBarShown() && currentItem_ < scrollValue_) SetScrollValue(currentItem_);
      HighlightItem(currentItem_);
      break;
    case kDown:
    case kRight:
      if (currentItem_ < last) ++currentItem_;
      // At scroll 0, row 8 is the first out of sight; scroll 8 - 7 = 1 makes it the last in sight.
      if (ScrollBarShown() && currentItem_ >= scrollValue_ + kVisibleRows)
        SetScrollValue(currentItem_ - (kVisibleRows - 1));
      HighlightItem(currentItem_);
      break;
    case kEnd:
      currentItem_ = static_cast<std::int16_t>(last);
      if (ScrollBarShown()) SetScrollValue(currentItem_ - (kVisibleRows - 1));
      break;
    case kHome:
      currentItem_ = 0;
      if (ScrollBarShown()) SetScrollValue(0);
      break;
    case kEnter:
      ClickRow(currentItem_);
      break;
    case kEscape:
    case kTab:
      Close();
      break;
  }
}

void wndDown::FocusLost(bool rowAreaOnly) {
  // After Reset a late focus loss raises no second Hide. m_bPreserve holds the list open only
  // against the row area's own loss.
  if (!m_ShowingList || (rowAreaOnly && m_bPreserve)) return;
  Close();
}

void wndDown::SetScrollValue(int value) { scrollValue_ = std::clamp(value, 0, ScrollMax()); }

void wndDown::HighlightItem(std::int16_t row) { highlightedItem_ = std::max<std::int16_t>(row, 0); }

void wndDown::Choose(std::int16_t row) {
  // Hiding first lets the handler open the list again without it being closed afterwards.
  Reset();
  if (ItemClick) ItemClick(row, m_Items[row]);
}

void wndDown::Close() {
  Reset();
  if (Hide) Hide();
}

}  // namespace tamsel
