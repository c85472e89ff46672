// The potting dialog's face: a wooden frame round a cream panel, with its hot spots
// drawn as wooden buttons (five Discard, Buy Compost / Pots, OK, Cancel) and their
// pressed looks. The view lays its boxes and options over the places left free.
#include <QRectF>

#include "families.h"
#include "leaf.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

// The places of the hot spots; ui/supplies/compost_view.cpp lays its click areas here.
const QRectF discardButton(222, 58, 70, 24);  // place i lies 34 * i lower
constexpr int bagRowStep = 34;
const QRectF buyButton(20, 256, 160, 30);
const QRectF okButton(300, 256, 86, 30);
const QRectF cancelButton(396, 256, 86, 30);

QImage button(const QSizeF& size, const QString& label, bool pressed) {
  QImage image =
      canvas(static_cast<int>(size.width()), static_cast<int>(size.height()), palette::cream);
  QPainter p;
  beginPainting(p, image);
  woodButton(p, QRectF(QPointF(0, 0), size), pressed);
  caption(p, QRectF(QPointF(0, pressed ? 1 : 0), size), label, 12, palette::cream);
  return image;
}

QImage face() {
  QImage image = canvas(500, 300, palette::forest);
  QPainter p;
  beginPainting(p, image);
  woodFramedPanel(p, image.rect(), 8);
  caption(p, QRectF(16, 10, 300, 22), QStringLiteral("Compost and Pots"), 15, palette::fern, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  caption(p, QRectF(20, 36, 200, 18), QStringLiteral("Compost bags"), 12, palette::earth, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  caption(p, QRectF(314, 36, 170, 18), QStringLiteral("Pots & Containers"), 12, palette::earth,
          true, Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(palette::creamDark, 1));
  p.drawLine(QPointF(304, 40), QPointF(304, 240));
  for (int place = 0; place < 5; ++place)
    p.drawImage(discardButton.topLeft() + QPointF(0, bagRowStep * place),
                button(discardButton.size(), QStringLiteral("Discard"), false));
  p.drawImage(buyButton.topLeft(),
              button(buyButton.size(), QStringLiteral("Buy Compost / Pots"), false));
  p.drawImage(okButton.topLeft(), button(okButton.size(), QStringLiteral("OK"), false));
  p.drawImage(cancelButton.topLeft(), button(cancelButton.size(), QStringLiteral("Cancel"), false));
  fanLeaf(p, QPointF(232, 292), 46, {palette::leaf, palette::vein, palette::leafDark});
  return image;
}

}  // namespace

void writePottingArt(AssetOut& out) {
  out.picture(QStringLiteral("\\art\\compost.bmp"), face());
  out.picture(QStringLiteral("\\art\\compost_pressed_discard.bmp"),
              button(discardButton.size(), QStringLiteral("Discard"), true));
  out.picture(QStringLiteral("\\art\\compost_pressed_buy.bmp"),
              button(buyButton.size(), QStringLiteral("Buy Compost / Pots"), true));
  out.picture(QStringLiteral("\\art\\compost_pressed_ok.bmp"),
              button(okButton.size(), QStringLiteral("OK"), true));
  out.picture(QStringLiteral("\\art\\compost_pressed_cancel.bmp"),
              button(cancelButton.size(), QStringLiteral("Cancel"), true));
}

}  // namespace tamsel::assetgen
