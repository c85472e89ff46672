/*
 * Paints seven small framed pictures of a leaf with a round sign in the corner and hands them to
 * AssetOut. problems() supplies the rows, pairing a file name with the leaf's look and a function
 * that draws the sign. problemPicture turns one row into an image, painting frame, leaf and sign
 * in that order.
 */
#include <QPainterPath>
#include <array>
#include <functional>

#include "families.h"
#include "leaf.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

constexpr int pictureSize = 64;
// The centre is (51, 51), so with radius 11 and its white ring the badge overlaps the frame but
// stays inside the 64 pixels.
const QPointF badgeCentre(pictureSize - 13, pictureSize - 13);
constexpr qreal badgeRadius = 11;

void thermometer(QPainter& p) {
  badge(p, badgeCentre, badgeRadius, palette::alarm, QString());
  p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(badgeCentre + QPointF(0, -6), badgeCentre + QPointF(0, 2));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The bulb reaches from 0.8 to 7.2 below the centre and so covers the lower end of the stem.
  p.drawEllipse(badgeCentre + QPointF(0, 4), 3.2, 3.2);
}

void flame(QPainter& p) {
  badge(p, badgeCentre, badgeRadius, palette::scorch, QString());
  const QPointF c = badgeCentre;
  // The path starts at the base, climbs the left side to the tip at -8 and returns down the right,
  // so it closes itself.
  QPainterPath path(c + QPointF(0, 7));
  path.cubicTo(c + QPointF(-7, 5), c + QPointF(-4, -3), c + QPointF(0, -8));
  path.cubicTo(c + QPointF(1, -3), c + QPointF(7, 0), c + QPointF(0, 7));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::amber);
  p.drawPath(path);
}

struct Problem {
  const char* file;
  LeafLook look;
  // std::function lets plain functions such as flame and the capturing lambdas from lettered share
  // one table.
  std::function<void(QPainter&)> mark;
};

std::function<void(QPainter&)> lettered(const QColor& fill, const char* text) {
  // The colour is captured by value because callers pass temporaries and the lambda runs later.
  // The text is kept as a bare pointer, so it must outlive the lambda, as string literals do.
  return [fill, text](QPainter& p) {
    badge(p, badgeCentre, badgeRadius, fill, QString::fromLatin1(text));
  };
}

std::array<Problem, 7> problems() {
  using namespace palette;
  LeafLook heat{leaf, vein, leafDark};
  heat.droop = 1;
  heat.tip = QColor(196, 170, 90);
  heat.tipShare = 0.12;
  LeafLook burn{leafDark, vein, leafDark};
  burn.tip = scorch;
  burn.tipShare = 0.3;
  LeafLook ph{QColor(150, 170, 60), vein, leafDark};
  ph.spots = rust;
  LeafLook nitrogen{yellowing, QColor(240, 235, 170), QColor(150, 150, 60)};
  LeafLook phosphorus{QColor(36, 84, 62), QColor(120, 150, 120), purple};
  phosphorus.blotch = QColor(110, 50, 90);
  LeafLook potassium{leaf, vein, leafDark};
  potassium.margin = QColor(200, 150, 50);
  potassium.tip = scorch;
  potassium.tipShare = 0.06;
  LeafLook magnesium{yellowing, leafDark, leafDark};
  magnesium.veinWidth = 1.0;
  return {{
      {"\\images\\heatstress.bmp", heat, thermometer},
      {"\\images\\nutrientburn.bmp", burn, flame},
      {"\\images\\phfluctuation.bmp", ph, lettered(sky.darker(115), "pH")},
      {"\\images\\nitrogendef.bmp", nitrogen, lettered(QColor(90, 110, 180), "N")},
      {"\\images\\phosdef.bmp", phosphorus, lettered(purple, "P")},
      {"\\images\\potdef.bmp", potassium, lettered(amber.darker(160), "K")},
      {"\\images\\magdef.bmp", magnesium, lettered(leafDark, "Mg")},
  }};
}

QImage problemPicture(const Problem& problem) {
  QImage image = canvas(pictureSize, pictureSize, palette::forest);
  QPainter p;
  beginPainting(p, image);
  framedPanel(p, image.rect(), palette::cream,
              {palette::woodDark, palette::wood, palette::woodLight});
  fanLeaf(p, QPointF(pictureSize / 2.0 - 4, pictureSize - 6), 50, problem.look);
  // Drawn last so that the sign covers whatever part of the leaf reaches under it.
  problem.mark(p);
  return image;
}

}  // namespace

void writeProblemPictures(AssetOut& out) {
  for (const Problem& problem : problems())
    out.picture(QString::fromLatin1(problem.file), problemPicture(problem));
}

}  // namespace tamsel::assetgen
