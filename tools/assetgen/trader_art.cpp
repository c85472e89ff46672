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

// A price chart with its line going up and down, in the lower right corner; the
// title and the announcement are the notice's own elements.
QImage noticeWindow() {
  QImage image = framed(noticeSize);
  QPainter p;
  beginPainting(p, image);
  const QRectF chart(246, 60, 56, 48);
  p.setPen(QPen(palette::earth, 2));
  p.drawLine(chart.bottomLeft(), chart.bottomRight());
  p.drawLine(chart.bottomLeft(), chart.topLeft());
  QPainterPath line;
  line.moveTo(chart.left() + 4, chart.bottom() - 10);
  line.lineTo(chart.left() + 18, chart.bottom() - 26);
  line.lineTo(chart.left() + 30, chart.bottom() - 18);
  line.lineTo(chart.right() - 4, chart.top() + 4);
  p.setPen(QPen(palette::leaf, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  return image;
}

}  // namespace

void writeTraderArt(AssetOut& out) {
  out.picture(QStringLiteral("\\art\\dealer.bmp"), dealerWindow());
  out.picture(QStringLiteral("\\art\\market.bmp"), noticeWindow());
}

}  // namespace tamsel::assetgen
