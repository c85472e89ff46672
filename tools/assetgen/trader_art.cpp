// The faces of the dealer's offer and of the "Market Tips" notice. The views lay
// their elements over them: ui/economy/offer_view.cpp and ui/economy/market_view.cpp.

#include <QPainterPath>

#include "families.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

const QSize dealerSize(400, 180);
const QRectF declineButton(304, 142, 82, 28);
const QSize noticeSize(320, 130);

QImage framed(QSize size) {
  QImage image = canvas(size.width(), size.height(), palette::forest);
  QPainter p;
  beginPainting(p, image);
  woodFramedPanel(p, image.rect(), 8);
  return image;
}

// A hooded figure holding out a small bag of green, on the right.
void dealerFigure(QPainter& p) {
  const QPointF head(342, 66);
  p.setPen(QPen(palette::ink, 2));
  p.setBrush(QColor(58, 58, 66));
  p.drawRoundedRect(QRectF(312, 82, 60, 54), 14, 14);  // shoulders in a dark hoodie
  p.drawEllipse(head, 22, 24);                         // the hood
  p.setBrush(QColor(200, 160, 122));
  p.drawEllipse(head + QPointF(0, 4), 13, 15);
  p.setBrush(palette::ink);
  p.drawRect(QRectF(head.x() - 11, head.y() - 2, 22, 6));  // dark glasses
  p.setBrush(palette::cream);
  QPainterPath bag;
  bag.moveTo(284, 100);
  bag.lineTo(306, 100);
  bag.lineTo(308, 124);
  bag.lineTo(282, 124);
  bag.closeSubpath();
  p.drawPath(bag);
  p.setBrush(palette::leaf);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(287, 108, 16, 12));  // what is in the bag
}

QImage dealerWindow() {
  QImage image = framed(dealerSize);
  QPainter p;
  beginPainting(p, image);
  caption(p, QRectF(16, 10, 300, 22), QStringLiteral("The Dealer"), 15, palette::fern, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  dealerFigure(p);
  woodButton(p, declineButton, false);
  caption(p, declineButton, QStringLiteral("No Thanks"), 12, palette::cream);
  return image;
}

// A market scale with its pans level, in the lower right corner: the one picture
// stands above a rise and a fall alike. The title and the announcement are the
// notice's own elements.
QImage noticeWindow() {
  QImage image = framed(noticeSize);
  QPainter p;
  beginPainting(p, image);
  const QPointF pivot(274, 66);
  p.setPen(QPen(palette::woodDark, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(pivot, QPointF(pivot.x(), 106));                            // the post
  p.drawLine(QPointF(258, 107), QPointF(290, 107));                      // its foot
  p.drawLine(QPointF(pivot.x() - 24, 70), QPointF(pivot.x() + 24, 70));  // the beam
  p.setBrush(palette::sun);
  p.setPen(QPen(palette::woodDark, 1.5));
  p.drawEllipse(pivot, 3.5, 3.5);
  for (const qreal side : {-24.0, 24.0}) {
    const qreal x = pivot.x() + side;
    p.setPen(QPen(palette::earth, 1));
    p.drawLine(QPointF(x, 70), QPointF(x - 9, 88));
    p.drawLine(QPointF(x, 70), QPointF(x + 9, 88));
    p.setPen(QPen(palette::woodDark, 1.5));
    p.setBrush(palette::leaf);
    p.drawChord(QRectF(x - 11, 80, 22, 16), 180 * 16, 180 * 16);  // a pan of green
  }
  return image;
}

}  // namespace

void writeTraderArt(AssetOut& out) {
  out.picture(QStringLiteral("\\art\\dealer.bmp"), dealerWindow());
  out.picture(QStringLiteral("\\art\\market.bmp"), noticeWindow());
}

}  // namespace tamsel::assetgen
