#include <QRadialGradient>

#include "families.h"
#include "leaf.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {

void writeAppIcon(AssetOut& out) {
  constexpr int size = 256;
  QImage image = canvas(size, size, Qt::transparent);
  QPainter p;
  beginPainting(p, image);
  QRadialGradient back(QPointF(128, 100), 150);
  back.setColorAt(0, palette::moss.lighter(160));
  back.setColorAt(1, palette::night);
  p.setPen(QPen(palette::woodDark, 6));
  p.setBrush(back);
  p.drawRoundedRect(QRectF(6, 6, size - 12, size - 12), 44, 44);
  fanLeaf(p, QPointF(128, 176), 170, {palette::leafLight, palette::vein, palette::leafDark});
  potSymbol(p, QRectF(72, 160, 112, 80));
  out.picture(QStringLiteral("tamsel.png"), image);
}

}  // namespace tamsel::assetgen
