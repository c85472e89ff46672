// The looks 6 to 20 of the combo box's face.
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/look.h"
#include "widgets/colour_value.h"
#include "widgets/combo_face.h"

namespace tamsel {
namespace {

// The base for disabled arrows, which the looks lighten by 166 or 196. Its three bytes are equal,
// so it is a neutral grey.
constexpr std::uint32_t kGreyArrow = 0x404040;

}  // namespace

// Look 6: four crossed gradients in the property colours.
void ComboFace::Look6() {
  const Colour g1 = Property(ComboColour::GradientColor1);
  const Colour g2 = Property(ComboColour::GradientColor2);
  // Serves the normal and hot states; the pressed and disabled lines below replace both colours
  // made from it.
  const int amount = state_ == FaceState::Hot ? 127 : 63;
  Colour c =
      ByState(Property(ComboColour::NormalBorderColor), Property(ComboColour::HighLightBorderColor),
              Property(ComboColour::SelectBorderColor), 0xC0C0C0);
  Colour top = TranslateSysColor(LightenColor(g1, amount));
  Colour bottom = TranslateSysColor(LightenColor(g2, amount));
  if (state_ == FaceState::Pressed) top = TranslateSysColor(g1), bottom = TranslateSysColor(g2);
  if (state_ == FaceState::Disabled) top = 0xFFFFFF, bottom = LightenColor(0xC0C0C0, 45);
  control_.SetListFrameColor(c);
  const auto [l, t, r, b] = button_;
  // Four quarters, each 8 pixels in from the opposite edges. The upper two blend from bottom to
  // top colour and the lower two back again. The halves meet exactly across the 16-pixel width; on
  // a face 21 high, rows 2 to 10 and 10 to 18 share row 10, where the later call wins.
  Gradient(l, t, r - 8, b - 8, bottom, top, true);
  Gradient(l + 8, t + 8, r, b, top, bottom, true);
  Gradient(l + 8, t, r, b - 8, bottom, top, true);
  Gradient(l, t + 8, r - 8, b, top, bottom, true);
  Frame(0, 0, sw_, sh_, c);
  // Retraces the button's outermost pixels, so it has to come after the gradients.
  Frame(sw_ - 18, 2, 16, sh_ - 4, c);
  Arrow(state_ == FaceState::Disabled ? LightenColor(kGreyArrow, 166)
                                      : Property(ComboColour::ArrowColor));
}

// Look 7: a pixel-drawn blue button on a face with cut corners.
void ComboFace::Look7() {
  // The drawing below picks colours by index: 0 and 1 are the ends of the blend, 3 the button's
  // outline, 5 its inner corners, 6 the face's outline and 7 the arrow. The disabled palette must
  // keep the same order.
  static constexpr std::array<Colour, 16> kBase = {
      0xFDF2C3, 0xDE8B45, 0xDD873E, 0xB33A01, 0xE9BD96, 0xB9B2AD, 0x968A82, 0xA25022,
      0xB8865E, 0xDFBC86, 0xFFBA77, 0xE3D499, 0xFFD996, 0xE1A46D, 0xCBA47B, 0xDFDFDF};
  std::array<Colour, 16> p{};
  for (int i = 0; i < 16; ++i) {
    int amount = state_ == FaceState::Pressed ? 15 : 9;
    // When hot, entries 0 to 2 are lightened by 89, entry 3 by 99 and the rest by 109; the other
    // states use one amount for the whole palette.
    if (state_ == FaceState::Hot) amount = i < 3 ? 89 : i == 3 ? 99 : 109;
    p[i] = LightenColor(kBase[i], amount);
  }
  if (state_ == FaceState::Disabled)
    p = {0xD0D0D0,
         LightenColor(0x808080, 135),
         LightenColor(0x808080, 135),
         LightenColor(0x808080, 65),
         0xD0D0D0,
         LightenColor(0x808080, 195),
         LightenColor(0x808080, 135),
         LightenColor(0x808080, 65),
         LightenColor(0x808080, 135),
         0xD0D0D0,
         0xD0D0D0,
         0xD0D0D0,
         0xD0D0D0,
         0xD0D0D0,
         0xD0D0D0,
         0xD0D0D0};
  // Widens the button to 20 pixels and has to come before the edges are copied into l, t, r and b,
  // which don't follow later changes. On a face 100 wide, l is 78.
  button_.left -= 4;
  control_.SetListFrameColor(kFaceButtonShadow);
  const auto [l, t, r, b] = button_;
  Fill(0, 0, sw_, sh_, Property(ComboColour::Backcolor));
  // The corner pixels take the window's colour, so the face looks rounded. The outline strokes
  // further down start one pixel in and stop one short, so they don't cover them.
  for (const auto& [x, y] : {std::pair{0, 0}, {sw_ - 1, 0}, {0, sh_ - 1}, {sw_ - 1, sh_ - 1}})
    Pixel(x, y, Parent());
  // BlendLines paints one row more than its count, so b - t - 3 covers exactly the rows inside the
  // outline: with t = 2 and b = 19 that is 15 rows, 3 to 17.
  BlendLines(p[0], p[1], l + 1, t + 1, r - 1, b - t - 3);
  Line(l + 1, t, r - 1, t, p[3]);
  Line(l + 1, b - 1, r - 1, b - 1, p[3]);
  Line(l, t + 1, l, b - 1, p[3]);
  Line(r - 1, t + 1, r - 1, b - 1, p[3]);
  Line(1, 0, sw_ - 1, 0, p[6]);
  Line(1, sh_ - 1, sw_ - 1, sh_ - 1, p[6]);
  Line(0, 1, 0, sh_ - 1, p[6]);
  Line(sw_ - 1, 1, sw_ - 1, sh_ - 1, p[6]);
  // Tints the four pixels just inside the button's corners, so it has to follow the blend that
  // fills them.
  for (const auto& [x, y] :
       {std::pair{l + 1, t + 1}, {r - 2, t + 1}, {l + 1, b - 2}, {r - 2, b - 2}})
    Pixel(x, y, p[5]);
  const int cx = (l + r) / 2, cy = (t + b) / 2;
  // Two strokes on each side, one row apart, make the arrow two pixels thick. All of them stop
  // short of the middle column, so the tip at cy + 2 is set on its own.
  Line(cx - 3, cy - 1, cx, cy + 2, p[7]);
  Line(cx - 3, cy - 2, cx, cy + 1, p[7]);
  Line(cx + 3, cy - 1, cx, cy + 2, p[7]);
  Line(cx + 3, cy - 2, cx, cy + 1, p[7]);
  Pixel(cx, cy + 2, p[7]);
}

// Look 8: an etched box with a flat button.
void ComboFace::Look8() {
  const Colour normal = TranslateSysColor(Property(ComboColour::NormalBorderColor));
  control_.SetListFrameColor(kFaceButtonShadow);
  // CornerFrame reaches one pixel beyond the size it is given, so sw_ - 1 and sh_ - 1 make it end
  // on the face's last column and row.
  CornerFrame(0, 0, sw_ - 1, sh_ - 1, kFaceButtonShadow, kFaceWindow, kFaceWindow);
  // Normal and pressed get the same fill here; only hot and disabled differ from them.
  FillButton(ByState(normal, LightenColor(normal, 52), normal, LightenColor(normal, 192)));
  const auto [l, t, r, b] = button_;
  CornerFrame(l, t, r - l - 1, b - t - 1, kFaceButtonShadow, kFaceWindow, kFaceWindow);
  const Colour arrow = Property(ComboColour::ArrowColor);
  Arrow(state_ == FaceState::Disabled ? LightenColor(TranslateSysColor(arrow), 166) : arrow);
}

// Look 9: flat and light blue-grey, whatever back colour was set.
void ComboFace::Look9() {
  const Colour back =
      state_ == FaceState::Disabled ? LightenColor(0xEAF3F7, 124) : LightenColor(0xDEEAF0, 184);
  // Done on every paint, so a back colour set from outside doesn't last under this look. The
  // control keeps the normal shade even when disabled, while the fill below uses the disabled one.
  control_.KeepBackcolor(LightenColor(0xDEEAF0, 184));
  Fill(0, 0, sw_, sh_, back);
  Frame(1, 1, sw_ - 2, sh_ - 2, 0xEAF3F7);
  const Colour grey = 0xB6BFC3;
  // ByState chooses the amount of lightening here, not a colour.
  const Colour outer = LightenColor(grey, ByState(91, 31, 21, 84));
  const Colour fill = ByState(0xEAF3F7, 0xDCEBF1, 0xCEE3EC, LightenColor(0xEAF3F7, 123));
  const Colour frame = LightenColor(grey, ByState(162, 132, 112, 132));
  if (state_ == FaceState::Pressed) control_.SetListFrameColor(LightenColor(grey, 21));
  Frame(0, 0, sw_, sh_, outer);
  // Repaints the inner frame drawn above, which has a single colour for all states.
  if (state_ == FaceState::Disabled) Frame(1, 1, sw_ - 2, sh_ - 2, LightenColor(0xEAF3F7, 124));
  Fill(sw_ - 18, 2, 16, sh_ - 4, fill);
  Frame(sw_ - 18, 2, 16, sh_ - 4, frame);
  // The four corner pixels of the button, set back to the face's colour after its frame is drawn.
  // This look doesn't move the edges, so button_.bottom - 1 equals sh_ - 3 and button_.right - 1
  // equals sw_ - 3.
  for (const auto& [x, y] : {std::pair{sw_ - 18, 2},
                             {sw_ - 3, 2},
                             {sw_ - 18, button_.bottom - 1},
                             {button_.right - 1, sh_ - 3}})
    Pixel(x, y, back);
  Arrow(state_ == FaceState::Disabled ? LightenColor(kGreyArrow, 196)
                                      : Property(ComboColour::ArrowColor));
}

// Look 10: the button is the player's picture on the window's own colour.
void ComboFace::Look10() {
  const Colour normal = Property(ComboColour::NormalBorderColor);
  const Colour c = ByState(normal, Property(ComboColour::HighLightBorderColor),
                           Property(ComboColour::SelectBorderColor),
                           LightenColor(TranslateSysColor(normal), 43));
  if (state_ == FaceState::Pressed) control_.SetListFrameColor(c);
  // Clears the button's strip to the window's colour; the frame below stops at sw_ - 19, so the
  // picture stands outside it.
  Fill(sw_ - 19, 0, sw_, sh_, Parent());
  Frame(0, 0, sw_ - 19, sh_,
        state_ == FaceState::Disabled
            ? LightenColor(TranslateSysColor(Property(ComboColour::DisabledColor)), 145)
            : c);
  const ControlPicture& picture = control_.PictureUser(state_);
  // With no picture for this state, or no source to load it from, the strip stays blank.
  if (picture.empty() || !pictures_) return;
  // The absolute value keeps the top from going negative on a low face: 30 pixels high gives 4, 22
  // gives 0, and 21 gives 10 - 11 = -1, which becomes 1.
  painter_.drawPixmap(sw_ - 18, std::abs(sh_ / 2 - 11),
                      ItemPicture(pictures_(picture), true, parentBack_, QSize(17, 18)));
}

// The button's top-left corner cut away on rows 1 to 4, with a diagonal edge.
void ComboFace::CutCorner(Colour cut, Colour diagonal) {
  // With the end point left out, the rows are 4, 3, 2 and 1 pixels long and form a triangle. It
  // covers part of the button's left line, so the frame must be drawn before the cut.
  for (int row = 1; row <= 4; ++row) Line(sw_ - 17, row, sw_ - 12 - row, row, cut);
  // Runs over the last pixel of each row just painted, so it must come second. The stroke leaves
  // out its end at (sw_ - 14, 1), which the next line adds.
  Line(sw_ - 17, 4, sw_ - 14, 1, diagonal);
  Pixel(sw_ - 14, 1, diagonal);
}

// Look 11: a flat blue button with a cut corner.
void ComboFace::Look11() {
  const Colour fill = state_ == FaceState::Disabled
                          ? LightenColor(0x000000, 237)
                          : LightenColor(0xDCC6B4, ByState(75, 45, 15, 75));
  // The state's colour is already lightened and gets a further 25 here.
  Fill(sw_ - 17, 1, 16, sh_ - 2, LightenColor(fill, 25));
  const Colour c = ByState(LightenColor(0xC56A31, 143), LightenColor(0xC56A31, 113),
                           LightenColor(0xC56A31, 113), LightenColor(0x000000, 176));
  if (state_ == FaceState::Hot || state_ == FaceState::Pressed) control_.SetListFrameColor(c);
  Frame(0, 0, sw_, sh_, c);
  Frame(sw_ - 17, 0, 17, sh_, LightenColor(c, 5));
  // The cut takes the face's back colour, so the corner looks like part of the text area; Look18
  // uses the window's colour instead.
  CutCorner(Property(ComboColour::Backcolor), c);
  // Offset 2 sets the arrow one column further right than in most looks, as this button starts at
  // sw_ - 17 and runs to the frame.
  Arrow(state_ == FaceState::Disabled ? LightenColor(kGreyArrow, 166)
                                      : Property(ComboColour::ArrowColor),
        2);
}

// Look 12: a round button with a double chevron.
void ComboFace::Look12() {
  control_.SetListFrameColor(LightenColor(0x9F3000, 45));
  const Colour grey = LightenColor(kGreyArrow, 166);
  const Colour fill = ByState(0xCF989F, 0x9F3000, 0x9F3000, 0xFFF8FF);
  const Colour edge = ByState(0xA07F7F, 0xAF572F, 0xAF572F, grey);
  const Colour ink = state_ == FaceState::Disabled ? grey : 0xFFFFFF;
  // On a 100 × 21 face the centre is (89, 10): 10.5 is rounded to the even 10.
  const QPoint centre(button_.left + 7, FaceRound(sh_ / 2.0));
  // Smoothing is on for the two circles alone. It has to be off again before the frame and
  // chevrons, which are drawn in whole pixels.
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setBrush(ToQColor(RgbOfColour(fill)));
  painter_.setPen(ToQColor(RgbOfColour(edge)));
  painter_.drawEllipse(QPointF(centre), 8, 8);
  // Without this the white inner ring would be filled with the colour set for the disc.
  painter_.setBrush(Qt::NoBrush);
  painter_.setPen(Qt::white);
  painter_.drawEllipse(QPointF(centre), 7, 7);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  Frame(0, 0, sw_, sh_, edge);
  // Moves the origin for the chevrons, which are given as offsets from it. On a 100 × 21 face l is
  // 77 and t is -1, and the middle column l + 12 is 89, the centre of the circle.
  button_.left -= 5;
  button_.top = FaceRound(sh_ / 2.0) - 11;
  const int l = button_.left, t = button_.top;
  // Draws the same chevron twice, the second 4 rows lower; each arm is two strokes, which makes it
  // thicker.
  for (const int down : {0, 4}) {
    Line(l + 9, t + 8 + down, l + 13, t + 12 + down, ink);
    Line(l + 10, t + 8 + down, l + 13, t + 11 + down, ink);
    Line(l + 15, t + 8 + down, l + 11, t + 12 + down, ink);
    Line(l + 14, t + 8 + down, l + 11, t + 11 + down, ink);
  }
}

// Looks 13 and 14: a blue frame and a gradient button, vertical or horizontal.
void ComboFace::Look13And14(bool vertical) {
  const Colour c = ByState(LightenColor(0xC56A31, 133), LightenColor(0xC56A31, 113),
                           LightenColor(0xC56A31, 93), LightenColor(0x000000, 176));
  const Colour g1 = state_ == FaceState::Disabled ? 0xC0C0C0 : 0xFFFFFF;
  const Colour g2 = ByState(0xD8CEC5, 0xD6BEB5, 0xB3A29B, 0xFFFFFF);
  if (state_ == FaceState::Pressed) control_.SetListFrameColor(c);
  // DrawCombo passes true for look 13, which blends down the rows; look 14 blends across the
  // columns. The frame drawn afterwards covers the outermost pixels of the blend.
  Gradient(button_.left, button_.top, button_.right, button_.bottom, g1, g2, vertical);
  Frame(0, 0, sw_, sh_, c);
  Frame(sw_ - 18, 2, 16, sh_ - 4, c);
  Arrow(state_ == FaceState::Disabled ? LightenColor(kGreyArrow, 166)
                                      : Property(ComboColour::ArrowColor));
}

// Look 15: a white-to-blue button with a double chevron; hot shows an orange rim.
void ComboFace::Look15() {
  const Colour bottom = ByState(0xA87057, 0xCFA090, 0xA87057, LightenColor(0xA87057, 176));
  const Colour c = ByState(0xA69182, 0xAF9080, 0xA69182, LightenColor(0xA69182, 146));
  // Hot and disabled leave the list frame colour from an earlier paint in place.
  if (state_ == FaceState::Normal || state_ == FaceState::Pressed)
    control_.SetListFrameColor(0xA69182);
  const auto [l, t, r, b] = button_;
  // Shifted from the usual edges to fill the space inside the face's frame: on a 100 × 21 face it
  // covers columns 83 to 98 and rows 1 to 19.
  Gradient(l + 1, t - 1, r + 1, b + 1, 0xFFFFFF, bottom, true);
  Frame(0, 0, sw_, sh_, c);
  Colour glyph = LightenColor(0xC0C0C0, 97);
  if (state_ == FaceState::Hot) {
    Frame(sw_ - 17, 0, 17, sh_, 0x53969F);
    Frame(sw_ - 16, 1, 15, sh_ - 2, 0x92C4D8);
    glyph = 0x3EB4DE;
  } else if (state_ != FaceState::Disabled) {
    // A width of 19 from sw_ - 17 puts the right side beyond the face, so the outer frame's own
    // right line keeps its colour.
    Frame(sw_ - 17, 0, 19, sh_, LightenColor(c, 5));
    glyph = TranslateSysColor(Property(ComboColour::ArrowColor));
  }
  const int cx = (l + r) / 2 + 1, cy = (t + b) / 2;
  // Two chevrons, 4 rows apart. In each pair of strokes the second starts at the point the first
  // leaves out, so the tip has no gap.
  for (const int down : {-3, 1}) {
    Line(cx - 3, cy + down, cx, cy + down + 3, glyph);
    Line(cx, cy + down + 3, cx + 4, cy + down - 1, glyph);
    Line(cx - 2, cy + down, cx, cy + down + 2, glyph);
    Line(cx, cy + down + 2, cx + 3, cy + down - 1, glyph);
  }
}

// Look 16: a property gradient with a solid triangle.
void ComboFace::Look16() {
  const Colour g1 = Property(ComboColour::GradientColor1);
  const Colour g2 = Property(ComboColour::GradientColor2);
  // An amount to lighten by, not a colour: normal and pressed get 0, hot 65 and disabled 176.
  const int amount = ByState(0, 65, 0, 176);
  const Colour c =
      ByState(Property(ComboColour::NormalBorderColor), Property(ComboColour::HighLightBorderColor),
              Property(ComboColour::SelectBorderColor), LightenColor(0x000000, 176));
  control_.SetListFrameColor(c);
  const auto [l, t, r, b] = button_;
  Gradient(l + 1, t - 1, r + 1, b + 1, TranslateSysColor(LightenColor(g1, amount)),
           TranslateSysColor(state_ == FaceState::Disabled ? g2 : LightenColor(g2, amount)), true);
  Frame(0, 0, sw_, sh_, c);
  Frame(sw_ - 17, 0, 19, sh_, LightenColor(TranslateSysColor(c), 5));
  const Colour ink = state_ == FaceState::Disabled ? LightenColor(kGreyArrow, 166)
                                                   : Property(ComboColour::ArrowColor);
  // For a height of 21 this is 10.5 + 1 = 11.5, rounded to the even 12.
  const int cx = (l + r) / 2 + 1, cy = FaceRound(sh_ / 2.0 + 1);
  // The rows are 9, 7, 5 and 3 pixels wide. The line after the loop adds a 9-pixel bar at cy + 4,
  // two rows below the last of them.
  for (int row = 0; row < 4; ++row)
    Line(cx - 4 + row, cy - 2 + row, cx + 5 - row, cy - 2 + row, ink);
  Line(cx - 4, cy + 4, cx + 5, cy + 4, ink);
}

// Look 17: a property blend with a small stroked arrow.
void ComboFace::Look17() {
  const int amount = ByState(0, 65, 0, 176);
  const Colour s1 = TranslateSysColor(LightenColor(Property(ComboColour::GradientColor1), amount));
  const Colour s2 = TranslateSysColor(LightenColor(Property(ComboColour::GradientColor2), amount));
  const Colour c =
      ByState(Property(ComboColour::NormalBorderColor), Property(ComboColour::HighLightBorderColor),
              Property(ComboColour::SelectBorderColor),
              LightenColor(TranslateSysColor(Property(ComboColour::DisabledColor)), 156));
  if (state_ == FaceState::Pressed) control_.SetListFrameColor(c);
  const auto [l, t, r, b] = button_;
  // The count is the number of rows less one: with t = 2 and b = 19 it is 18, which paints rows 1
  // to 19, just inside the frame.
  BlendLines(s1, s2, l + 1, t - 1, r + 1, b + 1 - t);
  Frame(0, 0, sw_, sh_, c);
  Frame(sw_ - 18, 0, 19, sh_, LightenColor(TranslateSysColor(c), 5));
  Colour ink = TranslateSysColor(Property(ComboColour::ArrowColor));
  if (state_ == FaceState::Disabled) ink = LightenColor(ink, 146);
  const int cx = (l + r) / 2 + 1, cy = FaceRound(sh_ / 2.0 - 2);
  // These rows are 7, 5 and 3 pixels wide and the pixel at cy + 5 is the tip. The strokes above
  // them, 7 and 5 wide with a 2-pixel piece on top, form the arrow's upper part.
  for (int row = 0; row < 3; ++row)
    Line(cx - 3 + row, cy + 2 + row, cx + 4 - row, cy + 2 + row, ink);
  Line(cx - 3, cy, cx + 4, cy, ink);
  Line(cx - 2, cy + 1, cx + 3, cy + 1, ink);
  Pixel(cx, cy + 5, ink);
  Line(cx - 3, cy - 1, cx - 1, cy - 1, ink);
}

// Look 18: look 11 in the property colours.
void ComboFace::Look18() {
  const Colour base =
      ByState(Property(ComboColour::NormalBorderColor), Property(ComboColour::HighLightBorderColor),
              Property(ComboColour::SelectBorderColor), 0);
  // When disabled the fill ignores the properties, so the 0 passed to ByState above never shows.
  const Colour c = state_ == FaceState::Disabled ? LightenColor(0x000000, 237)
                                                 : LightenColor(TranslateSysColor(base), 25);
  Fill(sw_ - 17, 1, 16, sh_ - 2, LightenColor(c, 25));
  const Colour arrow = TranslateSysColor(Property(ComboColour::ArrowColor));
  // The frame and the diagonal are tints of the arrow colour, not of the border colours, so
  // changing ArrowColor recolours the outline too.
  const Colour f = ByState(LightenColor(arrow, 143), LightenColor(arrow, 113),
                           LightenColor(arrow, 113), LightenColor(0x000000, 176));
  if (state_ == FaceState::Hot || state_ == FaceState::Pressed) control_.SetListFrameColor(f);
  Frame(0, 0, sw_, sh_, f);
  Frame(sw_ - 17, 0, 17, sh_, LightenColor(f, 5));
  CutCorner(Parent(), f);
  Arrow(state_ == FaceState::Disabled ? LightenColor(kGreyArrow, 166) : arrow);
}

// Look 19: a property blend with shading strokes beside the arrow.
void ComboFace::Look19() {
  const int amount = ByState(0, 65, 0, 176);
  const Colour s1 = TranslateSysColor(LightenColor(Property(ComboColour::GradientColor1), amount));
  const Colour s2 = TranslateSysColor(LightenColor(Property(ComboColour::GradientColor2), amount));
  // Translates after the choice, so the result is a plain value whichever property was picked, and
  // LightenColor can work on it below.
  const Colour border = TranslateSysColor(
      ByState(Property(ComboColour::NormalBorderColor), Property(ComboColour::HighLightBorderColor),
              Property(ComboColour::SelectBorderColor), Property(ComboColour::DisabledColor)));
  if (state_ == FaceState::Pressed) control_.SetListFrameColor(border);
  const auto [l, t, r, b] = button_;
  BlendLines(s1, s2, l + 1, t - 1, r + 1, b + 1 - t);
  Frame(0, 0, sw_, sh_, border);
  Frame(sw_ - 18, 0, 19, sh_, LightenColor(border, 5));
  const Colour shade =
      state_ == FaceState::Disabled
          ? LightenColor(TranslateSysColor(Property(ComboColour::DisabledColor)), 198)
          : LightenColor(border, 168);
  // Strokes along the button's top row and left column; they must follow the blend, which would
  // cover them.
  Line(l + 1, t, r, t, shade);
  Line(l + 1, t, l + 1, b, shade);
  const int cx = (l + r) / 2 + 1, cy = (t + b) / 2;
  const Colour ink = Property(ComboColour::ArrowColor);
  // Rows of 7, 5 and 3 pixels in the arrow colour. The grey line above and the grey tip below
  // complete the arrow; none of these colours depends on the state.
  for (int row = 0; row < 3; ++row)
    Line(cx - 3 + row, cy - 1 + row, cx + 4 - row, cy - 1 + row, ink);
  Line(cx - 3, cy - 2, cx + 4, cy - 2, 0x646464);
  Pixel(cx, cy + 2, 0x646464);
}

// Look 20: a flat button in the two gradient colours' average.
void ComboFace::Look20() {
  // The two colours are averaged first and the result lightened by the state's amount, so one
  // value serves both the button and, lighter still, the inner frame.
  const Colour m =
      LightenColor(MixColors(Sys(ComboColour::GradientColor1), Sys(ComboColour::GradientColor2)),
                   ByState(24, 65, 14, 176));
  const Colour c =
      ByState(Property(ComboColour::NormalBorderColor), Property(ComboColour::HighLightBorderColor),
              Property(ComboColour::SelectBorderColor), Property(ComboColour::DisabledColor));
  if (state_ == FaceState::Pressed) control_.SetListFrameColor(c);
  const auto [l, t, r, b] = button_;
  // Equal colours at both ends make the blend a flat fill over the same rows as in looks 17 and
  // 19.
  BlendLines(m, m, l + 1, t - 1, r + 1, b + 1 - t);
  Frame(0, 0, sw_, sh_, c);
  Frame(sw_ - 18, 0, 19, sh_, c);
  // Outlines the text area, from column 1 to sw_ - 19, right next to the divider at sw_ - 18.
  Frame(1, 1, sw_ - 19, sh_ - 2, LightenColor(m, 85));
  const Colour arrow = TranslateSysColor(Property(ComboColour::ArrowColor));
  const Colour ink = state_ == FaceState::Disabled ? LightenColor(arrow, 146) : arrow;
  const int cx = (l + r) / 2 + 1, cy = (t + b) / 2;
  // The rows are 8, 6, 4 and 2 pixels wide, so this arrow ends in a two-pixel tip.
  for (int row = 0; row < 4; ++row)
    Line(cx - 4 + row, cy - 1 + row, cx + 4 - row, cy - 1 + row, ink);
}

}  // namespace tamsel
