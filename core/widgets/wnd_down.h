#pragma once
// The image combo's pop-up: a borderless window of rows, each a 16 x 16 picture
// and a caption, that opens below or above its combo. Its place on the screen is
// in twips, everything inside it in pixels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "widgets/control_picture.h"

namespace tamsel {

// A window's place on the screen, in twips.
struct TwipsRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const TwipsRect&) const = default;
};

class wndDown {
 public:
  static constexpr int kRowPixels = 17, kVisibleRows = 8, kBarPixels = 17;
  static constexpr int kUp = 38, kLeft = 37, kDown = 40, kRight = 39, kEnd = 35, kHome = 36,
                       kEnter = 13, kEscape = 27, kTab = 9;

  bool m_bPreserve = false;
  std::vector<std::string> m_Items;
  std::vector<ControlPicture> m_Images;
  bool m_ShowingList = false;
  std::uint32_t m_Backcolor = 0xFFFFFF, m_HoverColor = 0xC56A31, m_BorderColor = 0,
                m_IconsBackColor = 0xFFFFFF;

  // A row was chosen, or the window closed without a choice; either way it is hidden.
  std::function<void(std::int16_t iItem, const std::string& sText)> ItemClick;
  std::function<void()> Hide;

  void SetParentHeight(std::int32_t lParentHeight) { parentHeight_ = lParentHeight; }
  // Refused (false) past the scroll range.
  bool SetSelectedItem(std::int16_t iSelectedItem);
  void Reset() { m_ShowingList = visible_ = false; }
  // The owner's plain hide: the list still counts as showing.
  void HideWindow() { visible_ = false; }
  bool Visible() const { return visible_; }
  // Opens below (X, Y), or above the combo when below would pass the screen's bottom.
  void PopUp(int X, int Y, double lWidth, std::int16_t iSelectedItem, int screenHeightTwips,
             int twipsPerPixelY);

  // The player's hand: the pointer over a row, over the row area, a timer tick,
  // a click on a row, a released key, a lost focus (the row area's own, or the window's).
  void PointerOverRow(std::int16_t row);
  void PointerOverArea() { tracking_ = true; }
  void Tick(bool pointerOverArea);
  void ClickRow(std::int16_t row);
  void KeyUp(int keyCode);
  void FocusLost(bool rowAreaOnly);

  const TwipsRect& Place() const { return place_; }
  int HeightPixels() const { return heightPixels_; }
  int Count() const { return static_cast<int>(m_Items.size()); }
  bool ScrollBarShown() const { return Count() > kVisibleRows; }
  int ScrollMax() const { return ScrollBarShown() ? Count() - kVisibleRows : 0; }
  int ScrollSmallStep() const { return 1; }
  int ScrollLargeStep() const { return ScrollMax(); }
  int ScrollValue() const { return scrollValue_; }
  void SetScrollValue(int value);
  // The row area's top within its frame: it moves up as the list scrolls.
  int RowsTop() const { return -scrollValue_ * kRowPixels; }
  std::int16_t HighlightedItem() const { return highlightedItem_; }
  std::int16_t CurrentItem() const { return currentItem_; }
  bool Tracking() const { return tracking_; }

 private:
  void HighlightItem(std::int16_t row);
  void Choose(std::int16_t row);
  void Close();

  std::int16_t currentItem_ = 0, highlightedItem_ = 0, lastTickItem_ = 0;
  bool pointerInList_ = false, tracking_ = false, visible_ = false;
  std::int32_t parentHeight_ = 0;
  int scrollValue_ = 0, heightPixels_ = 0;
  TwipsRect place_;
};

}  // namespace tamsel
