#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace tamsel::assetgen {

// How a fan leaf looks; the problem pictures differ only in these.
struct LeafLook {
  QColor blade;
  QColor vein;
  QColor stem;
  QColor margin = Qt::transparent;  // coloured edge band (potassium)
  QColor tip = Qt::transparent;     // burnt tips
  qreal tipShare = 0;               // how much of each leaflet the tip colour covers
  qreal veinWidth = 0.6;            // thick veins on a pale blade read as interveinal yellowing
  QColor spots = Qt::transparent;   // rust spots
  QColor blotch = Qt::transparent;  // dark patches near the base (phosphorus)
  qreal droop = 0;                  // 0 = fanned upwards, 1 = hanging (heat)
};

// A seven-fingered leaf whose stem starts at `base` and which is about `size` tall.
void fanLeaf(QPainter& p, QPointF base, qreal size, const LeafLook& look);

}  // namespace tamsel::assetgen
