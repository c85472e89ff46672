/*
 * Paints a square portrait for each stock strain and one shared by the superstrains. A table of
 * colours drives one painting routine, which works from back to front: frame, optional glow, two
 * leaves, the bud, then the name on a dark bar. Nothing is random, so the same table gives the
 * same pictures.
 */
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "families.h"
#include "leaf.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

constexpr int strainPictureSize = 120;

struct StrainLook {
  // Serves as both the caption and the file name, so changing it also moves the picture to another
  // path.
  const char* name;
  QColor leaf;
  QColor bud;
  QColor hairs;
};

// The fifteen stock strains, each with its own colouring so the panel tells them apart.
const std::array<StrainLook, 15> strains{{
    {"Afghan", {40, 92, 36}, {92, 120, 60}, {196, 110, 50}},
    {"Big Bud", {58, 128, 46}, {120, 160, 70}, {220, 140, 60}},
    {"California Orange", {70, 130, 44}, {140, 150, 60}, {240, 130, 30}},
    {"Durban Poison", {84, 150, 52}, {150, 180, 90}, {230, 220, 200}},
    {"Early Bud", {96, 160, 60}, {160, 190, 96}, {210, 160, 90}},
    {"Haze", {110, 170, 60}, {170, 196, 100}, {236, 180, 90}},
    {"Master Kush", {34, 80, 34}, {80, 110, 60}, {170, 90, 50}},
    {"Northern Lights", {44, 96, 60}, {110, 100, 130}, {210, 130, 80}},
    {"Top44", {66, 120, 40}, {126, 150, 70}, {200, 120, 60}},
    {"White Widow", {60, 118, 56}, {206, 214, 200}, {236, 236, 230}},
    {"Venus", {70, 120, 70}, {180, 120, 150}, {240, 170, 190}},
    {"Kaya", {50, 110, 44}, {120, 140, 56}, {226, 170, 60}},
    {"Northern Bright", {56, 110, 64}, {150, 160, 190}, {240, 210, 120}},
    {"PPP", {48, 90, 48}, {120, 70, 120}, {220, 120, 160}},
    {"Snow White", {70, 130, 70}, {226, 232, 226}, {250, 250, 250}},
}};

void bud(QPainter& p, QPointF top, const StrainLook& look) {
  // A cola of stacked calyx clusters, widest in the middle.
  for (int i = 0; i < 9; ++i) {
    const qreal y = top.y() + i * 6;
    // The half-width runs from about 10.8 at either end to 17 at i = 4. Centres are 6 apart and
    // the half-height is 7, so neighbours overlap without gaps.
    const qreal w = 8 + 9 * std::sin(std::numbers::pi * (i + 1) / 10.0);
    QRadialGradient shade(QPointF(top.x() - 3, y - 2), w * 1.3);
    shade.setColorAt(0, look.bud.lighter(130));
    shade.setColorAt(1, look.bud.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(top.x() + ((i % 2) ? 2 : -2), y), w, 7);
  }
  p.setPen(QPen(look.hairs, 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    // 37 and 48 share no factor, so the twelve hairs get twelve different heights, 0, 37, 26, 15
    // and so on, scattered but repeatable.
    const qreal y = top.y() + 3 + (i * 37) % 48;
    const qreal x = top.x() + ((i * 53) % 26) - 13;
    p.drawLine(QPointF(x, y), QPointF(x + ((i % 2) ? 3 : -3), y - 4));
  }
}

QImage strainPicture(const StrainLook& look, bool super) {
  QImage image = canvas(strainPictureSize, strainPictureSize, palette::forest);
  QPainter p;
  beginPainting(p, image);
  const QColor rimLight = super ? palette::sun : palette::woodLight;
  framedPanel(p, image.rect(), palette::forest.lighter(130),
              {palette::woodDark, palette::wood, rimLight});
  // Painted before the leaves so that it shines from behind them, and inset by 3 to stay off the
  // outer frame.
  if (super) {
    QRadialGradient glow(QPointF(60, 50), 55);
    glow.setColorAt(0, QColor(250, 220, 110, 160));
    glow.setColorAt(1, QColor(250, 220, 110, 0));
    p.fillRect(image.rect().adjusted(3, 3, -3, -3), glow);
  }
  const LeafLook leafLook{look.leaf, look.leaf.lighter(150), look.leaf.darker(150)};
  p.save();
  p.translate(60, 96);
  for (int side : {-1, 1}) {
    // Each leaf turns from the upright position about (60, 96). Without the inner restore the
    // second would stand at -52 + 52 = 0 degrees.
    p.save();
    p.rotate(side * 52);
    fanLeaf(p, QPointF(0, 0), 70, leafLook);
    p.restore();
  }
  p.restore();
  bud(p, QPointF(60, 18), look);
  // Covers the point where the leaves meet, and its translucent black keeps the name readable over
  // them.
  p.fillRect(QRectF(3, 96, 114, 21), QColor(0, 0, 0, 120));
  caption(p, QRectF(3, 96, 114, 21), QString::fromLatin1(look.name), 10,
          super ? palette::sun : palette::cream, true, Qt::AlignCenter);
  return image;
}

}  // namespace

void writeStrainPictures(AssetOut& out) {
  for (const StrainLook& look : strains)
    out.picture(QStringLiteral("\\images\\%1.bmp").arg(QString::fromLatin1(look.name)),
                strainPicture(look, false));
  // Every superstrain ("STR" and the scientist's number) shares this one picture.
  const StrainLook super{"Superstrain", {40, 120, 60}, {190, 200, 90}, {250, 200, 60}};
  out.picture(QStringLiteral("\\images\\STR.bmp"), strainPicture(super, true));
}

}  // namespace tamsel::assetgen
