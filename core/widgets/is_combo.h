#pragma once
// The spare image combo: a face with the current item's picture, an editable
// text that completes itself from the items, and a drop button that opens the
// pop-up of rows. Lengths on the control are pixels. No window places it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/control_picture.h"
#include "widgets/design_settings.h"
#include "widgets/wnd_down.h"

namespace tamsel {

// A part's place on the control, or the control's on the screen, in pixels.
struct PixelBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PixelBox&) const = default;
};

enum class TextAlignment { Left, Right, Centre };

// The borderless text box on the face, as the control sets it.
struct ComboTextBox {
  std::string text;
  std::size_t selStart = 0, selLength = 0;
  TextAlignment alignment = TextAlignment::Left;
  std::string toolTip;
  bool enabled = true, locked = false;
  std::uint32_t foreColour = 0, backColour = 0x80000005;
};

enum class IsComboColour {
  Backcolor,
  HoverColor,
  MSOXPColor,
  MSOXPHoverColor,
  WINXPColor,
  WINXPHoverColor,
  WINXPBorderColor,
  DropDownListBackColor,
  DropDownListHoverColor,
  DropDownListBorderColor,
  DropDownListIconsBackColor,
  FontColor,
  FontHighlightColor,
};
constexpr std::size_t kIsComboColourCount = 13;

class ISCombo {
 public:
  static constexpr int kMinWidth = 56, kMinHeight = 21, kIconSize = 16, kButtonWidth = 16;
  static constexpr int kBackspace = 8, kEnter = 13, kEscape = 27, kUp = 38, kDown = 40,
                       kDelete = 46, kAltAlone = 4;
  enum Look { Normal = 0, Hot = 1, Pressed = 2, Disabled = 3 };

  // A new instance shows the placing window's name for it.
  explicit ISCombo(const std::string& name);

  std::function<void(std::int16_t& iItem)> ItemClick;
  std::function<void()> Click, DblClick, MouseOut, MouseHover, ButtonClick, Change;
  std::function<void(int Button, int Shift, double X, double Y)> MouseDown, MouseMove, MouseUp;
  std::function<void(std::int16_t& KeyAscii)> KeyPress;
  // Where the control stands on the screen and how tall the screen is, asked when the
  // list opens.
  std::function<PixelBox()> PlaceOnScreen;
  int screenHeightPixels = 768;
  int twipsPerPixelX = 15, twipsPerPixelY = 15;

  // Items: unique texts regardless of case, each with an optional picture.
  std::int16_t Search(const std::string& text) const;
  std::int16_t Complete();
  // Refused (false) for a text that is already an item.
  bool AddItem(const std::string& text, const ControlPicture& iImage = {});
  // A 1-based position or an item's text; refused (false) when there is no such item.
  bool remove(int position);
  bool remove(const std::string& item);
  void Clear();
  int ItemCount() const { return static_cast<int>(itemTexts_.size()); }
  const std::string& ItemText(int index) const { return itemTexts_.at(index); }
  const ControlPicture& ItemPicture(int index) const { return itemPictures_.at(index); }
  std::int16_t currentIndex() const { return currentIndex_; }

  // Properties.
  std::int32_t Style() const { return style_; }
  void SetStyle(std::int32_t style);
  const std::string& Caption() const { return box_.text; }
  void SetCaption(const std::string& caption) { SetBoxText(caption); }
  const std::string& ToolTipText() const { return box_.toolTip; }
  void SetToolTipText(const std::string& text) { box_.toolTip = text; }
  const ControlPicture& Icon() const { return icon_; }
  void SetIcon(const ControlPicture& icon);
  std::int32_t TextAlign() const { return textAlign_; }
  void SetTextAlign(std::int32_t align);
  std::uint32_t Colour(IsComboColour which) const { return colours_[Index(which)]; }
  void SetColour(IsComboColour which, std::uint32_t colour);
  void RestoreOriginalColors();
  bool Autocomplete() const { return autocomplete_; }
  void SetAutocomplete(bool on) { autocomplete_ = on; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The settings as the placing window keeps them with its design.
  void ReadProperties(const DesignSettings& design);
  void WriteProperties(DesignSettings& design) const;

  // Layout: the control keeps at least 56 x 21 and lays its parts out from its size.
  void Resize(int width, int height);
  void SetTextBoxHeight(int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  const PixelBox& ImgItem() const { return imgItem_; }
  const PixelBox& TextRect() const { return textRect_; }
  const PixelBox& ButtonRect() const { return buttonRect_; }

  // The text box under the player's hands. An edit passes the box's new text and caret.
  const ComboTextBox& txtText() const { return box_; }
  void TextEdited(const std::string& text, std::size_t caret);
  // The selection as the player left it, caret moves included.
  void TextSelected(std::size_t start, std::size_t length);
  void TextKeyDown(int keyCode);
  void TextKeyPress(std::int16_t& KeyAscii);
  void TextKeyUp(int keyCode, int shift);
  void TextGotFocus() { SelectAll(); }
  const ControlPicture& ShownPicture() const { return shownPicture_; }

  // The surface, the drop button, the focus and the hover tick.
  void SurfacePress(int button, int shift, double x, double y);
  void PointerMove(int button, int shift, double x, double y);
  void SurfaceRelease(int button, int shift, double x, double y, bool pointerOver);
  void SurfaceDblClick();
  void ButtonPress(int button);
  void ButtonRelease();
  void OpenList();
  void GotFocus();
  void LostFocus();
  void HoverTick(bool pointerOver);
  bool Tracking() const { return tracking_; }

  // Painting: the state a repaint shows (hot while focused, pressed while the drop
  // button is held), the back colour of the surface and the text box, and Repaint,
  // which gives the text box the colours the look paints it in.
  int PaintState() const;
  std::uint32_t FaceColour() const;
  void Repaint();

  int lookState() const { return lookState_; }
  bool hasFocus() const { return hasFocus_; }
  bool buttonDown() const { return buttonDown_; }
  bool listShowing() const { return listShowing_; }
  // The open pop-up, or none.
  wndDown* cDown() const { return cDown_.get(); }

 private:
  static std::size_t Index(IsComboColour which) { return static_cast<std::size_t>(which); }
  int Find(const std::string& item) const;
  void RemoveAt(int index);
  void Layout();
  void SetBoxText(const std::string& text);
  void ShowOwnText(const std::string& text);
  void TextChange();
  void SelectAll();
  void ShowItemPicture(int index);
  void EnterKey();
  void EscapeKey();
  void StepItem(int keyCode);
  void RowChosen(std::int16_t iItem, const std::string& sText);
  void ClosePopUp();

  std::vector<std::string> itemTexts_;
  std::vector<ControlPicture> itemPictures_;
  std::int16_t currentIndex_ = 0;
  int lookState_ = Normal;
  bool pointerInside_ = false, hasFocus_ = false, buttonDown_ = false;
  bool opening_ = false, listShowing_ = false, skipComplete_ = false, tracking_ = false;
  // Not cut to 8 bits: a long typed text still completes.
  std::size_t typedLength_ = 0;

  std::int32_t style_ = 1;
  ControlPicture icon_, shownPicture_;
  std::int32_t textAlign_ = 4;
  std::array<std::uint32_t, kIsComboColourCount> colours_;
  bool autocomplete_ = true, enabled_ = true;

  ComboTextBox box_;
  int width_ = kMinWidth, height_ = kMinHeight, textBoxHeight_ = 17;
  PixelBox imgItem_, textRect_, buttonRect_;

  std::unique_ptr<wndDown> cDown_;
  // A pop-up that closed from its own event lives until that event has returned.
  std::unique_ptr<wndDown> closed_;
};

}  // namespace tamsel
