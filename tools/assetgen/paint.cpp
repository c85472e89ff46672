/*
 * Draws the shared pieces of the generated pictures with QPainter. A picture starts as a filled
 * canvas(), beginPainting() attaches a painter to it, and the other drawing functions work through
 * that painter. Larger pieces build on smaller ones: the wooden panel and button lay woodGrain
 * first, and badge sends its label through caption, which also has the contrast checked. The
 * drawing functions wrap their changes in save() and restore(), so the caller's pen, brush and
 * clip survive a call.
 */
#include "paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <random>

#include "caption_check.h"
#include "kernel/contrast.h"
#include "palette.h"

namespace tamsel::assetgen {

QImage canvas(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void beginPainting(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

QFont uiFont(qreal pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // Qt wants a whole pixel size above zero: 14.85 becomes 15, and 0.3 is raised to 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  return font;
}

void caption(QPainter& p, const QRectF& box, const QString& text, qreal pixelSize,
             const QColor& colour, bool bold, int flags, Legibility legibility) {
  if (text.isEmpty()) return;
  auto* picture =
      p.device()->devType() == QInternal::Image ? static_cast<QImage*>(p.device()) : nullptr;
  // copy() is deep, so it keeps the pixels as they were before drawText changes them, and
  // checkCaption gets both states. It has to come before the drawing. On a device that is not a
  // QImage both pictures passed on are null.
  const QImage before = picture ? picture->copy() : QImage();
  p.save();
  p.setFont(uiFont(pixelSize, bold));
  p.setPen(colour);
  p.drawText(box, flags, text);
  p.restore();
  checkCaption(text, before, picture ? *picture : QImage(),
               legibility == Legibility::full ? kTextContrast : kDimContrast);
}

void framedPanel(QPainter& p, const QRect& box, const QColor& face,
                 std::initializer_list<QColor> rim) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  QRect r = box;
  for (const QColor& c : rim) {
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one pixel more than the rectangle's width and height,
    // hence the -1. With three rim colours a 64 by 64 box keeps a 58 by 58 face at (3, 3).
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  p.fillRect(r, face);
  p.restore();
}

void woodGrain(QPainter& p, const QRectF& box, const QColor& base, int seed) {
  p.save();
  p.setClipRect(box);
  p.fillRect(box, base);
  // The seed fixes the sequence, so the same box and seed repeat the same grain. The draws are
  // taken in order (height, dark or light, shade, wave); one more draw in the loop would change
  // the lines after it.
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::uniform_real_distribution<qreal> u(0.0, 1.0);
  const int lines = std::max(3, static_cast<int>(box.height() / 3));
  for (int i = 0; i < lines; ++i) {
    const qreal y = box.top() + box.height() * u(rng);
    QColor c = (u(rng) < 0.5) ? base.darker(115 + static_cast<int>(20 * u(rng)))
                              : base.lighter(108 + static_cast<int>(10 * u(rng)));
    p.setPen(QPen(c, 0.8));
    QPainterPath grain(QPointF(box.left(), y));
    const qreal wave = 1.5 * u(rng);
    grain.cubicTo(box.left() + box.width() / 3, y - wave, box.left() + 2 * box.width() / 3,
                  y + wave, box.right(), y);
    p.drawPath(grain);
  }
  p.restore();
}

void woodFramedPanel(QPainter& p, const QRect& box, int frameWidth) {
  // The seed comes from the size alone, so panels of equal size share their grain: 500 by 300
  // gives 3800.
  woodGrain(p, box, palette::wood, box.width() * 7 + box.height());
  const QRect inner = box.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(palette::woodLight);
  p.drawLine(box.topLeft(), box.topRight());
  p.drawLine(box.topLeft(), box.bottomLeft());
  p.setPen(palette::woodDark);
  p.drawLine(box.bottomLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomRight());
  QLinearGradient face(inner.topLeft(), inner.bottomLeft());
  face.setColorAt(0, palette::cream);
  face.setColorAt(1, palette::cream.darker(106));
  p.fillRect(inner, face);
  p.setPen(palette::woodDark);
  // The outline falls on the pixels just outside the face: with a face from 8 to 491 it runs along
  // 7 and 492.
  p.drawRect(inner.adjusted(-1, -1, 0, 0));
  p.restore();
}

void woodButton(QPainter& p, const QRectF& box, bool lit) {
  p.save();
  const QRectF r = box.adjusted(1, 1, -1, -1);
  QPainterPath shape;
  shape.addRoundedRect(r, 5, 5);
  p.setClipPath(shape);
  // Dark enough, shine and all, for a cream caption to stand out 4.5 : 1.
  woodGrain(p, r, lit ? palette::wood : palette::wood.darker(110),
            static_cast<int>(box.top() * 3 + box.left()));
  QLinearGradient shine(r.topLeft(), r.bottomLeft());
  shine.setColorAt(0, QColor(255, 255, 255, lit ? 30 : 15));
  shine.setColorAt(0.5, QColor(255, 255, 255, 0));
  shine.setColorAt(1, QColor(0, 0, 0, 60));
  p.fillRect(r, shine);
  // Half of the outline's width lies outside the shape and would be cut off if the clip stayed on.
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::woodDark, 1.5));
  p.drawPath(shape);
  if (lit) {
    p.setPen(QPen(palette::leafLight, 2));
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
  }
  p.restore();
}

void badge(QPainter& p, QPointF centre, qreal radius, const QColor& fill, const QString& label) {
  p.save();
  p.setPen(QPen(Qt::white, std::max<qreal>(1.0, radius / 8)));
  p.setBrush(fill);
  p.drawEllipse(centre, radius, radius);
  if (!label.isEmpty()) {
    // A single letter has room to be larger: at radius 11 it asks for 14.85 pixels, two letters
    // for 11.
    const qreal size = radius * (label.size() > 1 ? 1.0 : 1.35);
    caption(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), label,
            size, Qt::white, true, Qt::AlignCenter);
  }
  p.restore();
}

void sunSymbol(QPainter& p, QPointF centre, qreal radius) {
  p.save();
  p.setPen(QPen(palette::amber, std::max<qreal>(1.2, radius / 5), Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    const qreal a = i * std::numbers::pi / 4;
    // At radius 10 the rays run from 7.5 to 10 and the disc ends at 5.5, which leaves a gap. The
    // round caps add half the pen width at both ends.
    p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.75,
               centre + QPointF(std::cos(a), std::sin(a)) * radius);
  }
  QRadialGradient glow(centre, radius * 0.55);
  glow.setColorAt(0, QColor(255, 240, 150));
  glow.setColorAt(1, palette::sun);
  p.setPen(QPen(palette::amber, 1));
  p.setBrush(glow);
  p.drawEllipse(centre, radius * 0.55, radius * 0.55);
  p.restore();
}

void potSymbol(QPainter& p, const QRectF& box) {
  p.save();
  const qreal w = box.width();
  const qreal h = box.height();
  QPainterPath pot;
  pot.moveTo(box.left() + 0.08 * w, box.top() + 0.22 * h);
  pot.lineTo(box.right() - 0.08 * w, box.top() + 0.22 * h);
  pot.lineTo(box.right() - 0.2 * w, box.bottom());
  pot.lineTo(box.left() + 0.2 * w, box.bottom());
  pot.closeSubpath();
  QLinearGradient body(box.topLeft(), box.topRight());
  body.setColorAt(0, palette::clay.lighter(115));
  body.setColorAt(1, palette::clayDark);
  p.setPen(QPen(palette::clayDark.darker(130), 1));
  p.setBrush(body);
  p.drawPath(pot);
  p.setBrush(palette::clay.lighter(110));
  // The rim spans 0.10 to 0.26 of the height and the body starts at 0.22, so drawing the rim later
  // hides the body's top edge.
  p.drawRect(QRectF(box.left(), box.top() + 0.1 * h, w, 0.16 * h));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::earth);
  p.drawRect(QRectF(box.left() + 0.06 * w, box.top() + 0.1 * h, 0.88 * w, 0.05 * h));
  p.restore();
}

}  // namespace tamsel::assetgen
