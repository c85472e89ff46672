// The face's drawing tools, the master painter and the looks 1 to 5.
#include "widgets/combo_face.h"

#include <QPolygon>
#include <array>
#include <cmath>
#include <utility>

#include "platform/look.h"
#include "widgets/colour_value.h"
#include "widgets/control_painting.h"

namespace tamsel {
namespace {

// Edge codes as bits, in the manner of the Windows DrawEdge call: 10 contains the 2 of
// kSunkenOuter and 5 contains the 4 of kRaisedInner, so each thin edge is one half of a full one.
constexpr int kEdgeRaised = 5, kEdgeSunken = 10, kSunkenOuter = 2, kRaisedInner = 4;

}  // namespace

// Keeps references to the painter and the control, so both must outlive the face. The size is
// fixed here; a control that changes size needs a new ComboFace.
ComboFace::ComboFace(QPainter& painter, SComboBox& control, QSize size, QColor parentBack,
                     PictureSource pictures)
    : painter_(painter),
      control_(control),
      sw_(size.width()),
      sh_(size.height()),
      parentBack_(parentBack),
      pictures_(std::move(pictures)) {}

QRegion ComboFace::DrawCombo(std::int32_t look, FaceState state) {
  state_ = state;
  // Set afresh on each call because looks such as 7 and 12 leave the edges moved. Right and bottom
  // are exclusive: on a 100 × 21 face the button is 82, 2, 98, 19, which is 16 × 17 pixels.
  button_ = {sw_ - 18, 2, sw_ - 2, sh_ - 2};
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // Look 7 fills its own back colour, since it then paints its corner pixels in the window's
  // colour.
  if (look != 7) painter_.fillRect(0, 0, sw_, sh_, ClassicColour(Property(ComboColour::Backcolor)));
  using Painter = void (ComboFace::*)();
  // A std::array: GCC 12's bounds check misreads the index into a plain array of
  // member pointers and stops the sanitizer build with a false report.
  static constexpr std::array<Painter, 20> kLooks{&ComboFace::Look1,
                                                  &ComboFace::Look2,
                                                  &ComboFace::Look3,
                                                  &ComboFace::Look4,
                                                  &ComboFace::Look5,
                                                  &ComboFace::Look6,
                                                  &ComboFace::Look7,
                                                  &ComboFace::Look8,
                                                  &ComboFace::Look9,
                                                  &ComboFace::Look10,
                                                  &ComboFace::Look11,
                                                  &ComboFace::Look12,
                                                  nullptr,
                                                  nullptr,
                                                  &ComboFace::Look15,
                                                  &ComboFace::Look16,
                                                  &ComboFace::Look17,
                                                  &ComboFace::Look18,
                                                  &ComboFace::Look19,
                                                  &ComboFace::Look20};
  // Looks 13 and 14 share a method with a parameter, which the table's pointer type can't hold, so
  // their entries are null. This test has to come before the table call, which would otherwise go
  // through a null pointer. Any other number outside 1 to 20 falls past both branches.
  if (look == 13 || look == 14)
    Look13And14(look == 13);
  else if (look >= 1 && look <= 20)
    (this->*kLooks[look - 1])();
  if (look != 7) return QRegion(0, 0, sw_, sh_);
  // The cuts differ by corner: 2 pixels at both top corners, 3 at the bottom left, and 6 across by
  // 5 up at the bottom right.
  return QRegion(
      QPolygon({QPoint(0, 2), QPoint(2, 0), QPoint(sw_ - 2, 0), QPoint(sw_, 2),
                QPoint(sw_, sh_ - 5), QPoint(sw_ - 6, sh_), QPoint(3, sh_), QPoint(0, sh_ - 3)}));
}

void ComboFace::Box(int x1, int y1, int x2, int y2, Colour colour) {
  DrawBox(painter_, x1, y1, x2, y2, ClassicColour(colour));
}

void ComboFace::FilledBox(int x1, int y1, int x2, int y2, Colour colour) {
  // Corners may come in either order. Look1 gives the right-hand one first, which without
  // normalized() would make a rectangle of negative width.
  painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), ClassicColour(colour));
}

void ComboFace::Fill(int x, int y, int w, int h, Colour colour) {
  // Callers subtract margins from the face's size, so a very small face can give zero or less
  // here; nothing is painted then.
  if (w > 0 && h > 0) painter_.fillRect(x, y, w, h, ClassicColour(colour));
}

void ComboFace::Frame(int x, int y, int w, int h, Colour colour) {
  if (w <= 0 || h <= 0) return;
  painter_.setPen(ClassicColour(colour));
  painter_.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one column and one row more than the size given to drawRect, hence
  // the minus 1. Frame(0, 0, 100, 21) thus ends at column 99 and row 20.
  painter_.drawRect(x, y, w - 1, h - 1);
}

// Uses the edges as they stand at the moment of the call. After Look4 has moved the left edge by
// 4, the fill is 12 pixels wide instead of 16.
void ComboFace::FillButton(Colour colour) {
  Fill(button_.left, button_.top, button_.right - button_.left, button_.bottom - button_.top,
       colour);
}

void ComboFace::Line(int x1, int y1, int x2, int y2, Colour colour) {
  DrawPixelLine(painter_, x1, y1, x2, y2, ClassicColour(colour));
}

void ComboFace::Pixel(int x, int y, Colour colour) {
  painter_.setPen(ClassicColour(colour));
  painter_.drawPoint(x, y);
}

// A two-colour gradient over (x1, y1)-(x2, y2), right and bottom edges left out.
void ComboFace::Gradient(int x1, int y1, int x2, int y2, Colour first, Colour last, bool vertical) {
  const int steps = vertical ? y2 - y1 : x2 - x1;
  for (int i = 0; i < steps; ++i) {
    // The position runs from 0 to steps - 1 over steps - 1, so the last row or column reaches the
    // end colour: 17 rows go from 0/16 to 16/16. The max keeps the divisor at 1 when there is a
    // single step.
    const Colour colour = BlendColour(first, last, i, std::max(steps - 1, 1));
    if (vertical)
      Fill(x1, y1 + i, x2 - x1, 1, colour);
    else
      Fill(x1 + i, y1, 1, y2 - y1, colour);
  }
}

void ComboFace::BlendLines(Colour first, Colour last, int x1, int y, int x2, int count) {
  count = std::max(count, 1);
  // Paints count + 1 rows, since j runs up to count itself, so callers pass the number of rows
  // less one. A count below 1 is raised to 1 and still gives two rows.
  for (int j = 0; j <= count; ++j) Line(x1, y + j, x2, y + j, BlendColour(first, last, j, count));
}

void ComboFace::Edge(int x, int y, int w, int h, int edge) {
  DrawEdge(painter_, QRect(x, y, w, h), edge, QPalette());
}

// Two outlines, the second shifted one pixel right and down, cover w + 1 by h + 1 pixels in all,
// so callers pass their size less one.
void ComboFace::CornerFrame(int x, int y, int w, int h, Colour c1, Colour c2, Colour corner) {
  Box(x, y, x + w - 1, y + h - 1, c1);
  Box(x + 1, y + 1, x + w, y + h, c2);
  // Neither outline touches the bottom-left and top-right pixels, so they get a colour of their
  // own. The two pixels where the outlines cross get a mix; the colours are translated first
  // because either may be a system colour code rather than a value.
  Pixel(x, y + h, corner);
  Pixel(x + w, y, corner);
  const Colour mixed = MixColors(TranslateSysColor(c2), TranslateSysColor(c1));
  Pixel(x + 1, y + h - 1, mixed);
  Pixel(x + w - 1, y + 1, mixed);
}

// The small drop arrow: rows of 5, 3 and 1 pixels around the button's centre.
void ComboFace::Arrow(Colour colour, int offset) {
  // On a 100 × 21 face with the default offset, x is 8 + 82 + 1 = 91 and y is 8.5 + 2 = 10.5,
  // rounded to the even 10. The arrow's middle column is x - 1, here 90.
  const int x = FaceRound((button_.right - button_.left) / 2.0 + button_.left + offset);
  const int y = FaceRound((button_.bottom - button_.top) / 2.0 + button_.top);
  // Each stroke leaves out its end point and the next one starts there, so the four must stay in
  // this order of coordinates. They fill columns 88 to 92, then 89 to 91, then 90 in the example
  // above.
  Line(x - 3, y - 1, x + 1, y - 1, colour);
  Line(x + 1, y - 1, x, y, colour);
  Line(x, y, x - 2, y, colour);
  Line(x - 2, y, x, y + 2, colour);
}

void ComboFace::Chevron(int cx, int cy, Colour colour) {
  DrawChevron(painter_, cx, cy, ClassicColour(colour));
}

// Also picks plain numbers, such as the amounts that looks 9 and 16 hand to LightenColor. All four
// arguments are worked out before the call, whichever one is returned.
ComboFace::Colour ComboFace::ByState(Colour normal, Colour hot, Colour pressed,
                                     Colour disabled) const {
  switch (state_) {
    case FaceState::Hot:
      return hot;
    case FaceState::Pressed:
      return pressed;
    case FaceState::Disabled:
      return disabled;
    default:
      return normal;
  }
}

ComboFace::Colour ComboFace::Parent() const {
  // Red goes in the lowest byte and blue in the third, so red 0x11, green 0x22, blue 0x33 becomes
  // 0x332211. Alpha is dropped.
  return static_cast<Colour>(parentBack_.red()) | static_cast<Colour>(parentBack_.green()) << 8 |
         static_cast<Colour>(parentBack_.blue()) << 16;
}

// Look 1, the game's own: a flat frame, a block button and a glyph arrow.
void ComboFace::Look1() {
  const Colour normal = Property(ComboColour::NormalBorderColor);
  const Colour c = ByState(normal, Property(ComboColour::HighLightBorderColor),
                           Property(ComboColour::SelectBorderColor),
                           TranslateSysColor(LightenColor(normal, 41)));
  // The other states leave the control's list frame colour as it was.
  if (state_ == FaceState::Pressed) control_.SetListFrameColor(c);
  Box(0, 0, sw_ - 1, sh_ - 1, c);
  if (state_ == FaceState::Hot || state_ == FaceState::Pressed)
    FilledBox(sw_ - 2, 1, sw_ - 14, sh_ - 2,
              LightenColor(TranslateSysColor(c), state_ == FaceState::Hot ? 185 : 125));
  else
    FilledBox(sw_ - 3, 2, sw_ - 13, sh_ - 3, c);
  // Shares its left, top and bottom lines with the outer frame; what it adds is the divider at
  // column sw_ - 15, between the text and the button.
  Box(0, 0, sw_ - 15, sh_ - 1, c);
  // The glyph follows Enabled, not the state it is painted in.
  const Colour arrow = Property(ComboColour::ArrowColor);
  const Colour ink = control_.Enabled() ? arrow : LightenColor(TranslateSysColor(arrow), 123);
  const int cx = sw_ - 8, top = sh_ / 2 - 1;
  // The end point is left out, so the rows are 7, 5, 3 and 1 pixels wide, centred on cx.
  for (int row = 0; row < 4; ++row) Line(cx - 3 + row, top + row, cx + 4 - row, top + row, ink);
}

// Look 2: the classic sunken box with a raised button.
void ComboFace::Look2() {
  Edge(0, 0, sw_, sh_, kEdgeSunken);
  FillButton(kSystemColourFlag | COLOR_BTNFACE);
  control_.SetListFrameColor(kFaceButtonShadow);
  // The bevel has to follow the fill, which covers the whole button rectangle, its border
  // included.
  Edge(button_.left, button_.top, button_.right - button_.left, button_.bottom - button_.top,
       state_ == FaceState::Pressed ? kEdgeSunken : kEdgeRaised);
  const Colour arrow = Sys(ComboColour::ArrowColor);
  Arrow(state_ == FaceState::Disabled ? LightenColor(arrow, 66) : arrow);
}

// Look 3: a gradient button in one of seven colour schemes.
void ComboFace::Look3() {
  const int scheme = control_.XpAppearance();
  // The bytes run blue, green, red, as in Parent: 0xB99D7F has red 0x7F and blue 0xB9.
  constexpr Colour kBorders[] = {0xB99D7F, 0x94CCBC, 0xA29594, 0xF09F5F, 0xBFE7F0};
  // Stays 0, black, for a scheme outside 1 to 7; StyleButton3 then returns without drawing a
  // button.
  Colour c = 0;
  if (scheme >= 1 && scheme <= 5) c = kBorders[scheme - 1];
  if (scheme == 6) c = LightenColor(0xA0672F, 123);
  if (scheme == 7)
    c = ByState(Property(ComboColour::NormalBorderColor),
                Property(ComboColour::HighLightBorderColor),
                Property(ComboColour::SelectBorderColor), Property(ComboColour::NormalBorderColor));
  Box(0, 0, sw_ - 1, sh_ - 1, state_ == FaceState::Disabled ? 0xDEE7E7 : c);
  Box(1, 1, sw_ - 2, sh_ - 2, kFaceWindow);
  StyleButton3(scheme);
  const Colour back = Property(ComboColour::Backcolor);
  // Puts the back colour over the four corner pixels of the button's outline, which rounds it off.
  // It must come after StyleButton3, which draws through those pixels.
  for (const QPoint corner : {QPoint(sw_ - 18, 2), QPoint(sw_ - 3, 2), QPoint(sw_ - 18, sh_ - 3),
                              QPoint(sw_ - 3, sh_ - 3)})
    Pixel(corner.x(), corner.y(), back);
}

void ComboFace::StyleButton3(int scheme) {
  struct Scheme {
    Colour arrow, list, edge, top[3], bottom[3];
  };
  const Colour normal = Property(ComboColour::NormalBorderColor);
  const Colour hot = Property(ComboColour::HighLightBorderColor);
  const Colour select = Property(ComboColour::SelectBorderColor);
  // Rebuilt on each call, because scheme 7 takes its colours from the control's properties. In top
  // and bottom the index is the shade chosen below: 0 for normal and disabled, 1 for hot, 2 for
  // pressed.
  const Scheme schemes[] = {
      {0x85614D,
       0xC56A31,
       0xB99D7F,
       {0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
       {0xF5C8B3, LightenColor(0xF5C8B3, 58), 0xF9A477}},
      {0xFFFFFF,
       0x668C7D,
       0x94CCBC,
       {0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
       {0x8BB4A4, 0xA7D7CA, 0x80AA98}},
      {0x48483E,
       0xA29594,
       0xA29594,
       {0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
       {0xDACCCB, LightenColor(0xDACCCB, 58), 0xE5D1CF}},
      {LightenColor(0x703F00, 58),
       0xF09F5F,
       0xF09F5F,
       {0xFFE7CF, 0xFFEFD0, 0xFFEFD0},
       {0xF0AF70, LightenColor(0xF0BF80, 58), 0xF09F5F}},
      {LightenColor(0x6F5820, 45),
       0xBFE7F0,
       0xBFE7F0,
       {0xBFF0FF, LightenColor(0xCFFFFF, 58), 0xBFE8FF},
       {LightenColor(0xCFFFFF, 54), 0xBFEFFF, 0xCFFFFF}},
      {0x6F5820,
       LightenColor(0xA0672F, 123),
       LightenColor(0xA0672F, 123),
       {0xF0F7F0, 0xF0F7F0, 0xEEC2B4},
       {0xEFF0F0, 0xF0F8FF, 0xF1946E}},
      {Property(ComboColour::ArrowColor),
       select,
       0,
       {0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
       {normal, hot, select}},
  };
  // Keeps the index below within the seven rows.
  if (scheme < 1 || scheme > 7) return;
  const Scheme& s = schemes[scheme - 1];
  const int shade = state_ == FaceState::Hot ? 1 : state_ == FaceState::Pressed ? 2 : 0;
  // Scheme 7 outlines the button in the state's lower gradient colour, so its edge entry is just a
  // 0 that fills the place.
  const Colour edge = scheme == 7 ? s.bottom[shade] : s.edge;
  control_.SetListFrameColor(s.list);
  const auto [l, t, r, b] = button_;
  Gradient(l, t, r, b, TranslateSysColor(s.top[shade]), TranslateSysColor(s.bottom[shade]), true);
  Box(l, t, r - 1, b - 1, edge);
  // Paints over the gradient and outline just drawn, from the row above the lower outline up to
  // the one below the upper outline.
  if (state_ == FaceState::Disabled) {
    // Flat light grey, the outline too.
    for (int y = b - 2; y > t; --y) Line(l + 1, y, r - 1, y, 0xE5ECEC);
    Box(l, t, r - 1, b - 1, 0xE5ECEC);
  }
  Chevron(FaceRound((r - l) / 2.0 + l + 1), FaceRound((b - t) / 2.0 + t),
          state_ == FaceState::Disabled ? 0xC2C9C9 : s.arrow);
}

// Look 4: flat until the pointer comes, then a bevelled button.
void ComboFace::Look4() {
  const Colour normal = Sys(ComboColour::NormalBorderColor);
  if (state_ == FaceState::Normal) Fill(sw_ - 13, 1, 12, sh_ - 2, LightenColor(normal, 175));
  if (state_ == FaceState::Disabled)
    Fill(sw_ - 18, 1, 17, sh_ - 2, LightenColor(LightenColor(normal, 193), 175));
  if (state_ == FaceState::Hot || state_ == FaceState::Pressed) {
    const bool hot = state_ == FaceState::Hot;
    const Colour c = LightenColor(
        hot ? Sys(ComboColour::HighLightBorderColor) : Sys(ComboColour::SelectBorderColor), 176);
    if (!hot) control_.SetListFrameColor(c);
    Edge(0, 0, sw_, sh_, kSunkenOuter);
    // The left edge moves in steps. With a face 100 wide it goes from 82 to 86 for the fill, to 85
    // for the divider and bevel, and back to 82, so that all four states reach the shift below
    // with the same value.
    button_.left += 4;
    FillButton(c);
    button_.left -= 1;
    Box(1, 1, sw_ - 2, sh_ - 2, c);
    Line(button_.left, button_.top, button_.left, button_.bottom, c);
    Edge(button_.left, button_.top, button_.right - button_.left, button_.bottom - button_.top,
         hot ? kRaisedInner : kSunkenOuter);
    button_.left -= 3;
  }
  // Centres the arrow on the narrower button: with left at 86 and right at 98, Arrow gets x = 6 +
  // 86 + 1 = 93.
  button_.left += 4;
  const Colour arrow = Sys(ComboColour::ArrowColor);
  Arrow(state_ == FaceState::Disabled ? LightenColor(arrow, 196) : arrow);
}

// Look 5: a thin sunken box with a soft button.
void ComboFace::Look5() {
  const Colour normal = Sys(ComboColour::NormalBorderColor);
  const Colour face = kSystemColourFlag | COLOR_BTNFACE;
  Edge(0, 0, sw_, sh_, kSunkenOuter);
  FillButton(LightenColor(normal, state_ == FaceState::Disabled ? 228 : 155));
  control_.SetListFrameColor(face);
  Box(1, 1, sw_ - 2, sh_ - 2, face);
  // The divider lies one column left of the button, outside both the fill and the bevel.
  Line(button_.left - 1, button_.top, button_.left - 1, button_.bottom, face);
  Edge(button_.left, button_.top, button_.right - button_.left, button_.bottom - button_.top,
       state_ == FaceState::Pressed ? kSunkenOuter : kRaisedInner);
  const Colour arrow = Sys(ComboColour::ArrowColor);
  // Offset 0 instead of the default 1 moves the arrow one column left, to middle column 89 on a
  // face 100 wide.
  Arrow(state_ == FaceState::Disabled ? LightenColor(arrow, 106) : arrow, 0);
}

}  // namespace tamsel
