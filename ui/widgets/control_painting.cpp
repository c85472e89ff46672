/*
 * Turns colour values and picture names into Qt colours and pixmaps, and draws the lines, boxes,
 * chevrons and edges that controls are built from. Colours take one of two routes: ToQColor
 * follows the given palette for system colours, while ClassicColour translates them without it.
 * DrawEdge and the default slider knob share DrawRing, and the chevron is made of DrawPixelLine
 * strokes. Apart from the default knob, which is built once and kept, nothing is stored between
 * calls.
 */
#include "widgets/control_painting.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOption>
#include <cstdlib>

#include "platform/look.h"
#include "platform/pictures.h"
#include "widgets/colour_maths.h"
#include "widgets/colour_value.h"
#include "widgets/uc_slider.h"

namespace tamsel {
namespace {

// The desktop colours the controls use, by their index.
QColor PaletteColour(int index, const QPalette& palette) {
  switch (index) {
    case 5:
      return palette.color(QPalette::Base);
    case 8:
      return palette.color(QPalette::Text);
    case 13:
      return palette.color(QPalette::Highlight);
    case 14:
      return palette.color(QPalette::HighlightedText);
    case 16:
      return palette.color(QPalette::Dark);
    case 18:
      return palette.color(QPalette::ButtonText);
    case 20:
      return palette.color(QPalette::Light);
    // An index without a case of its own comes out as the button colour rather than as an error.
    default:
      return palette.color(QPalette::Button);
  }
}

// One ring of an edge: its top and left in one colour, its bottom and right in another.
void DrawRing(QPainter& painter, const QRect& ring, const QColor& topLeft,
              const QColor& bottomRight) {
  painter.setPen(topLeft);
  painter.drawLine(ring.topLeft(), ring.topRight());
  painter.drawLine(ring.topLeft(), ring.bottomLeft());
  // The second colour is drawn last, so it owns the bottom left and top right corners that both
  // pairs of lines touch.
  painter.setPen(bottomRight);
  painter.drawLine(ring.bottomLeft(), ring.bottomRight());
  painter.drawLine(ring.topRight(), ring.bottomRight());
}

// A silver button with a black outline, a raised bevel and a sunken middle.
QPixmap DefaultKnob() {
  QPixmap knob(16, 16);
  knob.fill(QColor(192, 192, 192));
  QPainter painter(&knob);
  const QColor white(255, 255, 255), grey(128, 128, 128);
  painter.setPen(Qt::black);
  // With a pen, drawRect reaches one pixel past its size, so 15 fills pixels 0 to 15. DrawRing
  // works from a QRect's own corners instead, so its rings span 1 to 13 and 5 to 9.
  painter.drawRect(0, 0, 15, 15);
  DrawRing(painter, QRect(1, 1, 13, 13), white, grey);
  DrawRing(painter, QRect(5, 5, 5, 5), grey, white);
  return knob;
}

}  // namespace

QColor ToQColor(std::uint32_t colour, const QPalette& palette) {
  if (IsSystemColour(colour)) return PaletteColour(SystemColourIndex(colour), palette);
  return ToQColor(RgbOfColour(colour));
}

QColor ClassicColour(std::uint32_t colour) {
  return ToQColor(RgbOfColour(TranslateSysColor(colour)));
}

void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour) {
  painter.setPen(colour);
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  // The test comes before the drawing, so the end point is left out and two equal points draw
  // nothing. From (0, 0) to (3, 1) the error starts at 2 and the points drawn are (0, 0), (1, 0)
  // and (2, 1).
  while (x1 != x2 || y1 != y2) {
    painter.drawPoint(x1, y1);
    // Both tests need the same doubled error; computing it again after the x step would change the
    // y decision.
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x1 += sx;
    if (twice <= dx) error += dx, y1 += sy;
  }
}

void DrawBox(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour) {
  painter.setPen(colour);
  painter.setBrush(Qt::NoBrush);
  // The rectangle from (2, 2) to (6, 5) is 5 by 4 pixels. It is cut to 4 by 3 because the pen adds
  // a pixel each way, which puts the outline back on both corners.
  painter.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1));
}

void DrawChevron(QPainter& painter, int cx, int cy, const QColor& colour) {
  // Each stroke leaves out its end point, so the two arms meet at (cx - 1, cy + 2): with cx and cy
  // at 10, the last pixel of both outer strokes is (9, 12).
  DrawPixelLine(painter, cx - 5, cy - 2, cx, cy + 3, colour);
  DrawPixelLine(painter, cx - 4, cy - 2, cx, cy + 2, colour);
  DrawPixelLine(painter, cx - 4, cy - 3, cx, cy + 1, colour);
  DrawPixelLine(painter, cx + 3, cy - 2, cx - 2, cy + 3, colour);
  DrawPixelLine(painter, cx + 2, cy - 2, cx - 2, cy + 2, colour);
  DrawPixelLine(painter, cx + 2, cy - 3, cx - 2, cy + 1, colour);
}

void DrawEdge(QPainter& painter, const QRect& area, int edge, const QPalette& palette) {
  constexpr int kRaisedOuter = 1, kSunkenOuter = 2, kRaisedInner = 4, kSunkenInner = 8;
  const QColor highlight = palette.color(QPalette::Light);
  const QColor light = palette.color(QPalette::Midlight);
  const QColor shadow = palette.color(QPalette::Dark);
  const QColor darkShadow = palette.color(QPalette::Shadow);
  // The area's right and bottom lie just outside it.
  const QRect outer = area.adjusted(0, 0, -1, -1);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  painter.save();
  // The bits are tested one by one and may be combined: 6 gives a sunken outer ring with a raised
  // inner one. If both bits of a ring are set, the sunken one is drawn over the raised one.
  if (edge & kRaisedOuter) DrawRing(painter, outer, light, darkShadow);
  if (edge & kSunkenOuter) DrawRing(painter, outer, shadow, highlight);
  if (edge & kRaisedInner) DrawRing(painter, inner, highlight, shadow);
  if (edge & kSunkenInner) DrawRing(painter, inner, darkShadow, light);
  painter.restore();
}

ControlPicture ControlPictureOf(const Folders& folders, std::string_view name) {
  const QPixmap picture = LoadPicture(folders, name);
  if (picture.isNull()) return {};
  return {std::string(name), picture.width(), picture.height()};
}

QPixmap PixmapOf(const Folders& folders, const ControlPicture& picture) {
  // The default knob's name is checked before any loading, since its pixmap is drawn in code. It
  // is built on first use and shared by later calls.
  if (picture.file == ucSlider::kDefaultKnobName) {
    static const QPixmap knob = DefaultKnob();
    return knob;
  }
  return picture.empty() ? QPixmap() : LoadPicture(folders, picture.file);
}

QPixmap ItemPicture(const QPixmap& picture, bool enabled, const QColor& back, QSize size) {
  // A missing picture still yields a plain patch of the back colour at the requested size, so
  // callers can draw the result without a check.
  QPixmap composed(picture.isNull() ? size : picture.size());
  composed.fill(back);
  if (!picture.isNull()) {
    QPainter painter(&composed);
    painter.drawPixmap(0, 0, picture);
  }
  // Scaling fills the requested size exactly and does not keep the proportions: a 32 by 16 picture
  // asked for at 16 by 16 is squeezed to half its width.
  if (enabled) return composed.scaled(size);
  // The greyed copy may be see-through: it is laid over the back colour again.
  QStyleOption option;
  const QPixmap grey =
      QApplication::style()->generatedIconPixmap(QIcon::Disabled, composed, &option);
  QPixmap shown(size);
  shown.fill(back);
  QPainter painter(&shown);
  painter.drawPixmap(QRect(QPoint(0, 0), size), grey);
  return shown;
}

}  // namespace tamsel
