/*
 * Paints five round 24-pixel icons and writes them as bitmaps. Each icon is a coloured badge with
 * a symbol function painted over it; that function receives the badge's painter and sets the pen
 * and brush it needs.
 */
#include <QPainterPath>
#include <functional>

#include "families.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

constexpr int iconSize = 24;
const QPointF centre(iconSize / 2.0, iconSize / 2.0);
// Leaves 1.5 pixels between the badge and the icon's edge: 12 - 1.5 = 10.5.
constexpr qreal radius = iconSize / 2.0 - 1.5;

using Symbol = std::function<void(QPainter&)>;

QImage adviceIcon(const QColor& fill, const Symbol& symbol) {
  QImage image = canvas(iconSize, iconSize, palette::forest);
  QPainter p;
  beginPainting(p, image);
  // The badge gets no text of its own, as the symbol painted next takes that place.
  badge(p, centre, radius, fill, QString());
  symbol(p);
  return image;
}

void updatingArrows(QPainter& p) {
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF ring(6.5, 6.5, 11, 11);
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. The arcs cover 20
  // to 160 and 200 to 340 degrees, leaving gaps of 40 degrees at the right and left.
  p.drawArc(ring, 20 * 16, 140 * 16);
  p.drawArc(ring, 200 * 16, 140 * 16);
  // Without the pen the heads keep their exact corners instead of growing by its width.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(17.5, 5.5), QPointF(18.5, 10.5), QPointF(13.8, 8.8)}));
  // The first head turned half round the centre (12, 12): each coordinate is 24 minus its
  // counterpart, as 17.5 becomes 6.5.
  p.drawPolygon(QPolygonF({QPointF(6.5, 18.5), QPointF(5.5, 13.5), QPointF(10.2, 15.2)}));
}

void letter(QPainter& p, const QString& text) {
  caption(p, QRectF(0, 0, iconSize, iconSize), text, 15, Qt::white, true, Qt::AlignCenter);
}

void lightBulb(QPainter& p) {
  p.setPen(QPen(palette::amber.darker(140), 0.8));
  p.setBrush(QColor(255, 236, 120));
  p.drawEllipse(QPointF(12, 10), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 236, 120));
  // Painted without an outline over the bottom of the glass, hiding the rim there so that bulb and
  // neck join.
  p.drawRect(QRectF(9.5, 12, 5, 3));
  p.setBrush(palette::creamDark);
  p.drawRect(QRectF(9.5, 15, 5, 3.5));
  p.setPen(QPen(palette::ink, 0.6));
  p.drawLine(QPointF(9.5, 16.5), QPointF(14.5, 16.5));
}

void cross(QPainter& p) {
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(16, 16));
  p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

}  // namespace

void writeAdviceIcons(AssetOut& out) {
  out.picture(QStringLiteral("\\skin\\buttonsinfo.bmp"), adviceIcon(palette::leaf, updatingArrows));
  out.picture(
      QStringLiteral("\\skin\\buttonsinfo1.bmp"),
      adviceIcon(palette::sky.darker(115), [](QPainter& p) { letter(p, QStringLiteral("i")); }));
  out.picture(
      QStringLiteral("\\skin\\buttonsinfo2.bmp"),
      adviceIcon(palette::amber.darker(160), [](QPainter& p) { letter(p, QStringLiteral("!")); }));
  out.picture(QStringLiteral("\\skin\\buttonsinfo3.bmp"), adviceIcon(palette::leafDark, lightBulb));
  out.picture(QStringLiteral("\\skin\\buttonscross.bmp"), adviceIcon(palette::alarm, cross));
}

}  // namespace tamsel::assetgen
