/*
 * Paints a seven-fingered serrated leaf. The stalk is drawn first, then each finger is filled from
 * its outline and overlaid with whichever colours of its LeafLook are not transparent, clipped to
 * that outline. A leaflet grows from the origin towards negative y, so the painter must already be
 * moved to the hub and turned before one is drawn.
 */
#include "leaf.h"

#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace tamsel::assetgen {
namespace {

QPainterPath leafletShape(qreal length, qreal width) {
  // Serrated lance: the teeth make it read as this plant's leaf even when small.
  QPainterPath path(QPointF(0, 0));
  constexpr int teeth = 9;
  auto halfWidth = [&](qreal t) {
    return width * std::sin(std::numbers::pi * std::pow(t, 0.8)) * (1 - 0.25 * t);
  };
  for (int side : {1, -1}) {
    for (int i = 1; i <= 2 * teeth; ++i) {
      // Up the right edge, then back down the left: t runs 1/18 to 1, then 17/18 to 0, so the
      // outline is one unbroken loop.
      const qreal t =
          side > 0 ? static_cast<qreal>(i) / (2 * teeth) : 1 - static_cast<qreal>(i) / (2 * teeth);
      const qreal bump = (i % 2 == 0) ? 1.0 : 0.82;
      path.lineTo(side * halfWidth(t) * bump, -length * t);
    }
  }
  path.closeSubpath();
  return path;
}

void drawLeaflet(QPainter& p, qreal length, qreal width, const LeafLook& look, int index) {
  const QPainterPath shape = leafletShape(length, width);
  p.setPen(Qt::NoPen);
  p.setBrush(look.blade);
  p.drawPath(shape);

  p.save();
  p.setClipPath(shape);
  if (look.blotch.alpha() > 0) {
    p.setBrush(look.blotch);
    p.drawEllipse(QPointF(width * 0.3, -length * 0.35), width * 0.45, length * 0.18);
    p.drawEllipse(QPointF(-width * 0.35, -length * 0.55), width * 0.4, length * 0.14);
  }
  if (look.spots.alpha() > 0) {
    // Seeded by finger, so the seven differ but a redrawn leaf keeps its spots.
    std::mt19937 rng(static_cast<unsigned>(index * 97 + 13));
    std::uniform_real_distribution<qreal> u(0, 1);
    p.setBrush(look.spots);
    for (int i = 0; i < 4; ++i)
      p.drawEllipse(QPointF((u(rng) - 0.5) * width, -length * (0.2 + 0.6 * u(rng))), width * 0.16,
                    width * 0.16);
  }
  if (look.margin.alpha() > 0) {
    p.setBrush(Qt::NoBrush);
    // The pen straddles the outline and the clip removes its outer half, leaving a band of about
    // 0.275 of `width` inside.
    p.setPen(QPen(look.margin, width * 0.55));
    p.drawPath(shape);
  }
  if (look.tip.alpha() > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(look.tip);
    // The lower edge lands at -length * (1 - tipShare): a share of 0.2 colours the top fifth, and
    // 0 none of it.
    p.drawRect(QRectF(-width * 2, -length * 1.1, width * 4, length * (0.1 + look.tipShare)));
  }
  p.restore();

  p.save();
  p.setClipPath(shape);
  // Drawn after the overlays, so the veins stay visible on top of them.
  p.setPen(QPen(look.vein, std::max<qreal>(0.6, width * look.veinWidth * 0.25), Qt::SolidLine,
                Qt::RoundCap));
  p.drawLine(QPointF(0, 0), QPointF(0, -length * 0.92));
  if (look.veinWidth > 0.8) {
    for (int i = 1; i <= 4; ++i) {
      const qreal y = -length * 0.18 * i;
      p.drawLine(QPointF(0, y), QPointF(width * 0.6, y - length * 0.08));
      p.drawLine(QPointF(0, y), QPointF(-width * 0.6, y - length * 0.08));
    }
  }
  p.restore();
}

}  // namespace

void fanLeaf(QPainter& p, QPointF base, qreal size, const LeafLook& look) {
  // Fingers from the outside in, so the long middle one lies on top.
  constexpr std::array<qreal, 7> angles{-78, 78, -52, 52, -26, 26, 0};
  constexpr std::array<qreal, 7> lengths{0.38, 0.38, 0.6, 0.6, 0.8, 0.8, 0.92};
  const QPointF hub = base + QPointF(0, -size * 0.18);
  p.save();
  p.setPen(QPen(look.stem, std::max<qreal>(1.2, size * 0.05), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(base, hub);
  for (std::size_t i = 0; i < angles.size(); ++i) {
    p.save();
    p.translate(hub);
    // Drooping swings the side fingers down; the folded blades look narrower.
    const qreal swing = angles[i] > 0 ? 55 : (angles[i] < 0 ? -55 : 0);
    // At full droop the outermost finger turns from 78 to 133 degrees, below the horizontal; the
    // middle one stays put.
    p.rotate(angles[i] + swing * look.droop);
    const qreal length = size * 0.78 * lengths[i];
    drawLeaflet(p, length, length * 0.17 * (1 - 0.4 * look.droop), look, static_cast<int>(i));
    p.restore();
  }
  p.restore();
}

}  // namespace tamsel::assetgen
