#pragma once
// The spare drop-down list: a one-line face with a caption and an arrow, and a
// list of texts that opens below it. Lengths are twips. No window places it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "widgets/design_settings.h"

namespace tamsel {

enum class ArrowLook { Normal, Hot, Pressed };

class XPList {
 public:
  static constexpr int kRowTwips = 255, kClosedTwips = 305, kFaceTwips = 300;
  static constexpr int kOpenExtraTwips = 385, kPanelTop = 300, kBarTop = 330;
  static constexpr int kBarTwips = 255, kRowsLeft = 120, kRowsTop = 360;
  static constexpr int kHighlightOffset = 365, kHighlightHidden = -1000;
  static constexpr std::uint32_t kDesignBorder = 0xE0E0E0, kHotBorder = 0x8000,
                                 kRestBorder = 0x17281B, kHighlight = 0xC56A31;

  // Raised after a click on a row has set the caption and closed the list.
  std::function<void(const std::string& SelectedItem, std::int16_t SelectedItemIndex)>
      SelectionMade;
  std::function<void()> MouseMove;

  std::int16_t NumberOfItemsToShow() const;
  // Refused (false) while no items exist, as every read of the count is.
  bool ExpandList();
  void RetractList();
  bool ToggleList() { return expanded_ ? (RetractList(), true) : ExpandList(); }
  void ResizeList(std::int16_t NewSize);
  bool Add(const std::string& NewItem);
  void remove(std::int16_t Index);
  bool ChangeItem(std::int16_t Index, const std::string& NewValue);
  // No count (the subscript error) until Reset or ResizeList creates the items.
  std::optional<std::int16_t> ListCount() const;
  void Reset();
  void UnHighlightList();
  void HighlightArrow();

  const std::string& text() const { return caption_; }
  void SetText(const std::string& nText) { caption_ = nText; }
  std::int16_t MaxListLength() const { return maxListLength_; }
  void SetMaxListLength(std::int16_t nMax) { maxListLength_ = nMax; }
  void ReadProperties(const DesignSettings& design);
  void WriteProperties(DesignSettings& design) const;

  // The player's hand on the open rows; y from the top of the rows, in twips.
  void PointerOverRows(int y);
  void ClickRows();
  void SetScrollValue(int value);

  const std::string& Item(int index) const { return items_->at(index); }
  bool Expanded() const { return expanded_; }
  std::int16_t HoverIndex() const { return hoverIndex_; }
  int HeightTwips() const { return height_; }
  int RowsHeightTwips() const { return rows_ * kRowTwips; }
  int Rows() const { return rows_; }
  bool ScrollBarShown() const { return barShown_; }
  int ScrollMax() const { return scrollMax_; }
  int ScrollValue() const { return scrollValue_; }
  // The highlight band's top, or kHighlightHidden once scrolled out of sight.
  int HighlightTop() const { return highlightTop_; }
  ArrowLook Arrow() const { return arrow_; }
  std::uint32_t FaceBorder() const { return border_; }

 private:
  void UpdateScrollMax();

  std::optional<std::vector<std::string>> items_;
  bool expanded_ = false;
  std::int16_t hoverIndex_ = 0;
  std::int16_t maxListLength_ = 0;
  std::string caption_ = "Office XP List";
  int height_ = kClosedTwips;
  int rows_ = 0;
  bool barShown_ = false;
  int scrollMax_ = 0, scrollValue_ = 0;
  int highlightTop_ = kHighlightHidden;
  ArrowLook arrow_ = ArrowLook::Normal;
  std::uint32_t border_ = kDesignBorder;
};

}  // namespace tamsel
