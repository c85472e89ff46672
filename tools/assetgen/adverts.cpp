/*
 * Paints the two adverts shown on exit and hands them to AssetOut under their game names. Both
 * share one layout, filled from an Advert record whose flag picks the symbol on the left.
 */
#include <QLinearGradient>

#include "families.h"
#include "leaf.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

constexpr int advertWidth = 449;
constexpr int advertHeight = 305;

struct Advert {
  const char* headline;
  const char* line;
  bool lamp;  // the lamp advert, else the compost one
};

QImage advert(const Advert& ad) {
  QImage image = canvas(advertWidth, advertHeight, palette::forest);
  QPainter p;
  beginPainting(p, image);
  QLinearGradient back(0, 0, 0, advertHeight);
  // The gradient covers the canvas colour completely, so it is the background that the captions
  // are read against.
  back.setColorAt(0, palette::moss.lighter(120));
  back.setColorAt(1, palette::night);
  p.fillRect(image.rect(), back);
  framedPanel(p, QRect(0, 0, advertWidth, 6), palette::wood, {});
  framedPanel(p, QRect(0, advertHeight - 6, advertWidth, 6), palette::wood, {});
  if (ad.lamp) {
    sunSymbol(p, QPointF(110, 130), 75);
  } else {
    // The leaf comes first so that the pot covers its lower part.
    fanLeaf(p, QPointF(110, 130), 90, {palette::leaf, palette::vein, palette::leafDark});
    potSymbol(p, QRectF(60, 120, 100, 90));
  }
  // The text column runs from x = 200 to 430, right of the symbols centred on x = 110. Headline
  // and line are read as Latin-1, so a character outside ASCII in a UTF-8 source would come out
  // garbled.
  caption(p, QRectF(200, 50, 230, 90), QString::fromLatin1(ad.headline), 26, palette::cream);
  caption(p, QRectF(200, 140, 230, 70), QString::fromLatin1(ad.line), 15, palette::leafLight,
          false);
  caption(p, QRectF(0, 250, advertWidth, 40), QStringLiteral("Thanks for playing Tamsel"), 16,
          palette::sun);
  return image;
}

}  // namespace

void writeAdverts(AssetOut& out) {
  // The exit advert shows one of the two at random.
  out.picture(
      QStringLiteral("\\skin\\ad0.jpg"),
      advert({"Brighter Days Lamps", "Full-spectrum light for every stage of the grow.", true}));
  out.picture(QStringLiteral("\\skin\\ad1.jpg"),
              advert({"Deep Root Compost", "Rich organic soil for happy, healthy roots.", false}));
}

}  // namespace tamsel::assetgen
