// The image combo's paint state, face colours and the Windows XP button.
#include "widgets/is_combo_looks.h"

#include "kernel/numbers.h"
#include "widgets/colour_maths.h"
#include "widgets/colour_value.h"

namespace tamsel {
namespace {

// Hot and pressed share a base; the later steps tell them apart. The default WINXPColor 0xFF8D6F
// becomes 0xFFBD9F, its blue already at the limit. A disabled button takes the desktop's face
// colour as RGB, ready for OffsetColor.
std::uint32_t ButtonBase(const ISCombo& combo, int state) {
  switch (state) {
    case ISCombo::Normal:
      return OffsetColor(combo.Colour(IsComboColour::WINXPColor), 48);
    case ISCombo::Hot:
    case ISCombo::Pressed:
      return OffsetColor(combo.Colour(IsComboColour::WINXPHoverColor), 48);
    default:
      return GetSysColor(COLOR_BTNFACE);
  }
}

// From the bottom row up the face lightens by up to 25 a channel; pressed, it darkens.
void Gradient(std::vector<ColourLine>& lines, std::uint32_t base, bool pressed, int w, int h) {
  // The height must be above 0. At h = 10 the step is 2.5, so row 9 gets 2.5, rounded to 2, and
  // row 0 the full 25.
  const float step = 25.0f / static_cast<float>(h);
  // Both ends count, which gives h + 1 rows from y = h up to y = 0.
  for (int i = 0; i <= h; ++i) {
    const float offset = static_cast<float>(i) * step;
    const int rounded = static_cast<int>(RoundHalfEven(pressed ? -offset : offset));
    lines.push_back({0, h - i, w, h - i, OffsetColor(base, rounded)});
  }
}

void Frame(std::vector<ColourLine>& lines, std::uint32_t base, bool pressed, int w, int h) {
  // Each stroke holds its ends and two offsets from the base. Raised, the bottom and right edges
  // darken and the top lightens; pressed, every stroke darkens. The outer left edge is drawn only
  // when pressed.
  struct Stroke {
    int x1, y1, x2, y2, raised, pressed;
    bool pressedOnly = false;
  };
  const Stroke strokes[] = {
      {0, h - 1, w, h - 1, -64, -16}, {1, h - 2, w - 1, h - 2, -32, -24},
      {w - 1, 0, w - 1, h, -32, -32}, {w - 2, 1, w - 2, h - 1, -12, -24},
      {1, 0, w - 1, 0, 19, -64},      {0, 1, w - 1, 1, 32, -32},
      {0, 1, 0, h - 1, 0, -64, true}, {1, 2, 1, h - 2, 4, -32},
  };
  for (const Stroke& s : strokes) {
    if (s.pressedOnly && !pressed) continue;
    lines.push_back({s.x1, s.y1, s.x2, s.y2, OffsetColor(base, pressed ? s.pressed : s.raised)});
  }
}

void Corners(std::vector<ColourLine>& lines, const ISCombo& combo, std::uint32_t base, int state,
             int w, int h) {
  struct Dot {
    int x, y;
    std::uint32_t raised, pressed, disabled;
  };
  const std::uint32_t back = combo.Colour(IsComboColour::Backcolor);
  const std::uint32_t hover = combo.Colour(IsComboColour::HoverColor);
  // The inner four dots soften the frame's corners; the outer four take the combo's own colours,
  // so the button looks rounded against the face. Hot uses the raised column, as Normal does.
  const Dot dots[] = {
      {1, 1, OffsetColor(base, 48), 0xBF8D6F, 0xFFEFD2},
      {1, h - 2, OffsetColor(base, -12), 0xDFAD8F, 0xFBC9AB},
      {w - 2, 1, OffsetColor(base, 40), 0xDFAD8F, 0xFFE3C5},
      {w - 2, h - 2, OffsetColor(base, -64), 0xFBC9AB, 0xBF8D6F},
      {0, 0, back, hover, 0xFCEEE6},
      {0, h - 1, back, hover, 0xF9E6DC},
      {w - 1, 0, back, hover, 0xF6E3D9},
      {w - 1, h - 1, back, hover, 0xF8E3D8},
  };
  for (const Dot& d : dots) {
    const std::uint32_t colour = state == ISCombo::Pressed    ? d.pressed
                                 : state == ISCombo::Disabled ? d.disabled
                                                              : d.raised;
    // A dot is a line one pixel long.
    lines.push_back({d.x, d.y, d.x + 1, d.y, colour});
  }
}

}  // namespace

int ISCombo::PaintState() const {
  // A held button wins over focus, and focus over the pointer's look.
  if (buttonDown_) return Pressed;
  return hasFocus_ ? Hot : lookState_;
}

std::uint32_t ISCombo::FaceColour() const {
  if (lookState_ == Disabled) return kButtonFaceColour;
  // The look decides here, not PaintState, so focus alone does not change the face. The result may
  // be a desktop colour code rather than RGB.
  return Colour(lookState_ != Normal ? IsComboColour::HoverColor : IsComboColour::Backcolor);
}

void ISCombo::Repaint() {
  box_.backColour = FaceColour();
  const std::uint32_t plain = Colour(IsComboColour::FontColor);
  const std::uint32_t lit = Colour(IsComboColour::FontHighlightColor);
  const int state = PaintState();
  // In styles 0 to 2 focus or a held button is enough for the highlight ink. When disabled, the
  // colour set by SetEnabled stays.
  if (style_ >= 0 && style_ <= 2 && state != Disabled)
    box_.foreColour = state == Normal ? plain : lit;
  // The Windows XP look inks by the pointer's state alone, not by the focus.
  if (style_ == 3 && lookState_ != Disabled) box_.foreColour = lookState_ != Normal ? lit : plain;
}

std::vector<ColourLine> XpButtonLines(const ISCombo& combo, int state, int w, int h) {
  const std::uint32_t base = ButtonBase(combo, state);
  const bool pressed = state == ISCombo::Pressed;
  std::vector<ColourLine> lines;
  // The gradient covers the whole button, so the frame and then the corners must follow it in the
  // list to show when the lines are drawn in order.
  Gradient(lines, base, pressed, w, h);
  Frame(lines, base, pressed, w, h);
  Corners(lines, combo, base, state, w, h);
  return lines;
}

}  // namespace tamsel
