#include <QRadialGradient>
#include <array>

#include "families.h"
#include "leaf.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

// The sizes a desktop's icon theme looks up, from the panel's 16 px to the 256 px tile.
constexpr std::array<int, 7> iconSizes{16, 22, 32, 48, 64, 128, 256};

// Drawn for each size on a 256-unit grid, so small icons are painted, not shrunk.
QImage appIcon(int size) {
  QImage image = canvas(size, size, Qt::transparent);
  QPainter p;
  beginPainting(p, image);
  p.scale(size / 256.0, size / 256.0);
  QRadialGradient back(QPointF(128, 100), 150);
  back.setColorAt(0, palette::moss.lighter(160));
  back.setColorAt(1, palette::night);
  p.setPen(QPen(palette::woodDark, 6));
  p.setBrush(back);
  p.drawRoundedRect(QRectF(6, 6, 244, 244), 44, 44);
  fanLeaf(p, QPointF(128, 176), 170, {palette::leafLight, palette::vein, palette::leafDark});
  potSymbol(p, QRectF(72, 160, 112, 80));
  return image;
}

}  // namespace

void writeAppIcon(AssetOut& out) {
  out.picture(QStringLiteral("tamsel.png"), appIcon(256));
  for (const int size : iconSizes)
    out.themeIcon(QStringLiteral("icons/hicolor/%1x%1/apps/tamsel.png").arg(size), appIcon(size));
}

}  // namespace tamsel::assetgen
