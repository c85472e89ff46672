// The image combo under the pointer and the focus, and its pop-up list.
#include "widgets/is_combo.h"

namespace tamsel {
namespace {

// Turns pointer, button and focus input into the look the face is painted with, and hands the
// input on to the owner's handlers where they are set. lookState_, tracking_ and hasFocus_ carry
// the state from one event to the next. OpenList builds and fills a fresh pop-up, and a chosen row
// comes back through RowChosen, which updates the face before it retires the pop-up.
constexpr int kLeftButton = 1;

}  // namespace

// The first tick inside lights the face; leaving puts it back and stops the ticks.
void ISCombo::HoverTick(bool pointerOver) {
  if (pointerOver) {
    if (!pointerInside_) {
      lookState_ = Hot;
      if (MouseHover) MouseHover();
    } else {
      lookState_ = Normal;
    }
    pointerInside_ = true;
  } else if (pointerInside_) {
    tracking_ = false;
    // A control that still has the focus stays lit after the pointer leaves it.
    lookState_ = hasFocus_ ? Hot : Normal;
    pointerInside_ = false;
    if (MouseOut) MouseOut();
  }
}

void ISCombo::SurfacePress(int button, int shift, double x, double y) {
  if (!enabled_) return;
  lookState_ = Pressed;
  tracking_ = false;
  if (MouseDown) MouseDown(button, shift, x, y);
}

void ISCombo::PointerMove(int button, int shift, double x, double y) {
  if (!enabled_) return;
  // Only a move with no button held starts the ticks, so a drag can't restart what SurfacePress
  // stopped.
  if (button == 0) tracking_ = true;
  if (MouseMove) MouseMove(button, shift, x, y);
}

void ISCombo::SurfaceRelease(int button, int shift, double x, double y, bool pointerOver) {
  if (!enabled_) return;
  lookState_ = Hot;
  tracking_ = true;
  if (MouseUp) MouseUp(button, shift, x, y);
  // Click follows MouseUp, and a press dragged off the control before its release raises none.
  if (pointerOver && Click) Click();
}

void ISCombo::SurfaceDblClick() {
  if (enabled_ && DblClick) DblClick();
}

void ISCombo::ButtonPress(int button) {
  if (!enabled_ || button != kLeftButton) return;
  buttonDown_ = true;
  lookState_ = Pressed;
}

void ISCombo::ButtonRelease() { buttonDown_ = false; }

// A new pop-up for every drop-down, filled with the items and hung below the control.
void ISCombo::OpenList() {
  if (!enabled_) return;
  // The old pop-up stays alive in closed_ until the next move into it.
  closed_ = std::move(cDown_);
  cDown_ = std::make_unique<wndDown>();
  cDown_->m_Items = itemTexts_;
  cDown_->m_Images = itemPictures_;
  // Both callbacks hold this, so the control must stay in place while the pop-up can still call
  // them.
  cDown_->ItemClick = [this](std::int16_t iItem, const std::string& sText) {
    RowChosen(iItem, sText);
  };
  cDown_->Hide = [this] {
    ClosePopUp();
    listShowing_ = false;
  };
  if (ButtonClick) ButtonClick();
  const PixelBox place = PlaceOnScreen ? PlaceOnScreen() : PixelBox{};
  cDown_->m_Backcolor = Colour(IsComboColour::DropDownListBackColor);
  cDown_->m_BorderColor = Colour(IsComboColour::DropDownListBorderColor);
  cDown_->m_HoverColor = Colour(IsComboColour::DropDownListHoverColor);
  cDown_->m_IconsBackColor = Colour(IsComboColour::DropDownListIconsBackColor);
  cDown_->SetParentHeight(height_);
  // While this is set, LostFocus leaves the pop-up alone if showing it takes the focus away.
  opening_ = true;
  // Pixels become twips here: at 15 twips a pixel, a top of 100 and a height of 20 give 1800.
  cDown_->PopUp(place.left * twipsPerPixelX, (place.top + place.height) * twipsPerPixelY,
                width_ * twipsPerPixelX, currentIndex_, screenHeightPixels * twipsPerPixelY,
                twipsPerPixelY);
  listShowing_ = true;
  opening_ = false;
}

void ISCombo::RowChosen(std::int16_t iItem, const std::string& sText) {
  ShowItemPicture(iItem);
  ShowOwnText(std::string(sText));
  SelectAll();
  currentIndex_ = iItem;
  lookState_ = Hot;
  listShowing_ = false;
  ClosePopUp();
  // The handler gets a copy, so nothing it does to its argument reaches currentIndex_.
  std::int16_t item = iItem;
  if (ItemClick) ItemClick(item);
}

// The pop-up is inside its own event here, so it is freed later.
void ISCombo::ClosePopUp() { closed_ = std::move(cDown_); }

void ISCombo::GotFocus() {
  opening_ = true;
  if (cDown_) cDown_->m_bPreserve = true;
  hasFocus_ = true;
  lookState_ = Hot;
  opening_ = false;
  if (cDown_) cDown_->m_bPreserve = false;
}

void ISCombo::LostFocus() {
  hasFocus_ = false;
  lookState_ = Normal;
  if (cDown_ && !opening_ && cDown_->m_ShowingList) cDown_->Reset();
}

}  // namespace tamsel
