/*
 * Paints the combo's face in layers, so later calls cover earlier ones. DrawCombo clips the
 * surface to exclude the button, lays both back colours, then hands over to the look chosen by the
 * control's style. Surface helpers draw in widget coordinates under that clip, while button
 * helpers go through OnButton, which swaps in the button's own origin and clip and then puts the
 * surface's back. The control is only read, for its colours, states and button rectangle.
 */
#include "widgets/spare/is_combo_face.h"

#include <QRegion>

#include "kernel/numbers.h"
#include "widgets/colour_maths.h"
#include "widgets/colour_value.h"
#include "widgets/control_painting.h"
#include "widgets/is_combo_looks.h"

namespace tamsel {
namespace {

// Edge values are bit sets: 10 is 2 | 8, sunken outside and inside, so the thin bevels of look 1
// are single halves of a full edge.
constexpr int kEdgeRaised = 5, kEdgeSunken = 10, kSunkenOuter = 2, kRaisedInner = 4,
              kSunkenInner = 8;
constexpr std::uint32_t kWindow = kSystemColourFlag | COLOR_WINDOW;
constexpr std::uint32_t kButtonShadow = kSystemColourFlag | COLOR_BTNSHADOW;
constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

// Ties go to the even neighbour: a length of 17 gives 8.5 and so 8, while 19 gives 9.5 and so 10.
int HalfToEven(int length) { return static_cast<int>(RoundHalfEven(length / 2.0)); }

}  // namespace

// The rings are built from sw_ and sh_, so those must stay declared before them. Corner points are
// inclusive: a 100 × 21 surface gives face_ (0, 0)–(99, 20) and inner_ (1, 1)–(98, 19). The button
// rectangle is copied here, so a later change in the control's layout needs a new object. The
// painter and control are held by reference and must outlive it.
IsComboFace::IsComboFace(QPainter& painter, const ISCombo& control, QSize surface)
    : painter_(painter),
      control_(control),
      sw_(surface.width()),
      sh_(surface.height()),
      face_(QPoint(0, 0), QPoint(sw_ - 1, sh_ - 1)),
      inner_(QPoint(1, 1), QPoint(sw_ - 2, sh_ - 2)),
      button_(control.ButtonRect().left, control.ButtonRect().top, control.ButtonRect().width,
              control.ButtonRect().height) {}

template <typename Draw>
void IsComboFace::OnButton(Draw draw) {
  painter_.save();
  painter_.translate(button_.topLeft());
  // This replaces the surface clip, which excludes the button; intersecting the two would leave
  // nothing to paint. The restore below brings the surface clip back.
  painter_.setClipRect(0, 0, button_.width(), button_.height());
  draw();
  painter_.restore();
}

void IsComboFace::DrawCombo() {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // The button lies over the surface: drawing on the surface never reaches it.
  painter_.setClipRegion(QRegion(0, 0, sw_, sh_).subtracted(QRegion(button_)));
  ClearSurface(control_.FaceColour());
  // The button keeps its own back colour whatever the look.
  ClearButton();
  // This state drives the looks; Look3 also reads a second one for its frame.
  const int state = control_.PaintState();
  switch (control_.Style()) {
    case 0:
      Look0(state);
      break;
    case 1:
      Look1(state);
      break;
    case 2:
      Look2(state);
      break;
    case 3:
      Look3(state);
      break;
  }
  painter_.restore();
}

// Looks 1 and 2 at rest: face-coloured frames and the button boxed in the back colour.
void IsComboFace::FlatAtRest() {
  Outline(face_, kButtonFaceColour);
  Outline(inner_, kButtonFaceColour);
  const Colour back = Property(IsComboColour::Backcolor);
  OnButton([&] {
    DrawBox(painter_, 0, 0, button_.width() - 1, button_.height() - 1, ClassicColour(back));
  });
}

void IsComboFace::ButtonEdge(int edge) {
  OnButton([&] {
    DrawEdge(painter_, QRect(0, 0, button_.width(), button_.height()), edge, QPalette());
  });
}

// Classic: a sunken box around a raised button.
void IsComboFace::Look0(int state) {
  Edge(QRect(0, 0, sw_, sh_), kEdgeSunken);
  ButtonEdge(state == ISCombo::Pressed ? kEdgeSunken : kEdgeRaised);
  DrawDropArrow(true);
}

// Flat: a face-coloured frame until the pointer comes, then thin bevels.
void IsComboFace::Look1(int state) {
  switch (state) {
    case ISCombo::Normal:
      FlatAtRest();
      break;
    case ISCombo::Hot:
    case ISCombo::Pressed: {
      // Refilling wipes everything drawn on the surface so far, so it has to come before the frame
      // lines. The clip keeps the button's colour intact.
      ClearSurface(Property(IsComboColour::HoverColor));
      Outline(inner_, kButtonFaceColour);
      Edge(QRect(0, 0, sw_, sh_), kSunkenOuter);
      Line(button_.left() - 1, 2, button_.left() - 1, sh_ - 2, kButtonFaceColour);
      ButtonEdge(state == ISCombo::Hot ? kRaisedInner : kSunkenInner);
      break;
    }
    case ISCombo::Disabled:
      Outline(inner_, kWindow);
      break;
  }
  DrawDropArrow(true);
}

// Office XP: flat, and filled with the XP colour while hot or pressed.
void IsComboFace::Look2(int state) {
  switch (state) {
    case ISCombo::Normal:
      FlatAtRest();
      DrawDropArrow(true);
      // Returns early because the resting arrow is black; the other states share the white one
      // below.
      return;
    case ISCombo::Hot:
    case ISCombo::Pressed: {
      const Colour xp = Property(state == ISCombo::Hot ? IsComboColour::MSOXPColor
                                                       : IsComboColour::MSOXPHoverColor);
      Outline(inner_, Property(IsComboColour::HoverColor));
      Outline(face_, xp);
      FillButton(xp);
      // Drawn after the inner ring, so it recolours that ring's right-hand part and adds a divider
      // just left of the button. With the button at x = 82 on a 100 × 21 surface, the box runs
      // from (81, 1) to (98, 19).
      Outline(QRect(QPoint(button_.left() - 1, 1), QPoint(sw_ - 2, sh_ - 2)), xp);
      break;
    }
    case ISCombo::Disabled:
      Outline(inner_, kWindow);
      break;
  }
  DrawDropArrow(false);
}

// Windows XP: a coloured border and a gradient button with a chevron.
void IsComboFace::Look3(int state) {
  // The frame follows lookState() while the button follows the state passed in, so the two may
  // differ. Hot and pressed give the same frame.
  const int look = control_.lookState();
  if (look == ISCombo::Disabled) {
    Outline(face_, kButtonShadow);
    Outline(inner_, kWindow);
  } else {
    Outline(inner_, Property(look != ISCombo::Normal ? IsComboColour::HoverColor
                                                     : IsComboColour::Backcolor));
    Outline(face_, Property(IsComboColour::WINXPBorderColor));
  }
  DrawButtonWinXp(state);
}

void IsComboFace::DrawButtonWinXp(int state) {
  const int w = button_.width(), h = button_.height();
  OnButton([&] {
    // The lines are in button coordinates, and the chevron must follow them or they would paint
    // over it.
    for (const ColourLine& line : XpButtonLines(control_, state, w, h))
      DrawPixelLine(painter_, line.x1, line.y1, line.x2, line.y2, ClassicColour(line.colour));
    // Pressed, the chevron sits a pixel lower and to the right.
    const int shift = state == ISCombo::Pressed ? 1 : 0;
    DrawChevron(painter_, HalfToEven(w) + shift, HalfToEven(h) + shift, ClassicColour(kBlack));
  });
}

// A down-pointing triangle of 7, 5, 3 and 1 pixels in the button's middle.
void IsComboFace::DrawDropArrow(bool dark) {
  const int cx = HalfToEven(button_.width()), cy = HalfToEven(button_.height());
  const QColor ink = ClassicColour(dark ? kBlack : kWhite);
  OnButton([&] {
    // Each row starts one pixel further right and ends one further left. With cx = 8, the first
    // runs from x = 4 to 11 and the last from 7 to 8; the end point is not counted in the widths
    // above.
    for (int row = 0; row < 4; ++row)
      DrawPixelLine(painter_, cx - 4 + row, cy - 1 + row, cx + 3 - row, cy - 1 + row, ink);
  });
}

void IsComboFace::ClearSurface(Colour colour) {
  painter_.fillRect(0, 0, sw_, sh_, ClassicColour(colour));
}

void IsComboFace::ClearButton() { FillButton(kButtonFaceColour); }

void IsComboFace::FillButton(Colour colour) {
  OnButton(
      [&] { painter_.fillRect(0, 0, button_.width(), button_.height(), ClassicColour(colour)); });
}

void IsComboFace::Outline(const QRect& rect, Colour colour) {
  DrawBox(painter_, rect.left(), rect.top(), rect.right(), rect.bottom(), ClassicColour(colour));
}

void IsComboFace::Edge(const QRect& rect, int edge) { DrawEdge(painter_, rect, edge, QPalette()); }

void IsComboFace::Line(int x1, int y1, int x2, int y2, Colour colour) {
  DrawPixelLine(painter_, x1, y1, x2, y2, ClassicColour(colour));
}

}  // namespace tamsel
