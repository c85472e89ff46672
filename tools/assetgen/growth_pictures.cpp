// The plant pictures of the main window's tabs: eight picture sets of 151 pictures
// each, an empty pot of soil (1), a seedling that vegetates (2..74) and then flowers
// (75..151), and the three sex pictures. Each set is its own plant: leaf shape and colour, habit,
// buds and pot.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

#include "families.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

constexpr int width = 120;
constexpr int height = 160;
constexpr int lastPicture = 151;
constexpr int lastVegetative = 74;
const QPointF stemBase(60, 134);

struct PlantLook {
  const char* folder;
  QColor leaf;
  QColor stem;
  QColor bud;
  QColor hairs;  // the ripe pistils; young ones are white
  QColor pot;
  QColor backdrop;
  int fingers;  // leaflets on a grown fan leaf
  qreal leafletWidth;
  qreal leafSize;  // length of a grown fan leaf
  qreal tallest;   // height of the grown plant
  qreal nodeGap;   // stem between two pairs of leaves
  qreal budSize;
  bool bushy;  // an extra pair of shoots at each node
};

const std::array<PlantLook, 8> looks{{
    {"1",
     {62, 132, 48},
     {70, 110, 40},
     {140, 176, 84},
     {224, 130, 50},
     palette::clay,
     {24, 40, 28},
     7,
     0.16,
     30,
     104,
     11,
     9,
     false},
    {"2",
     {120, 176, 64},
     {100, 140, 50},
     {170, 196, 100},
     {236, 176, 80},
     {40, 40, 44},
     {30, 36, 44},
     9,
     0.09,
     34,
     118,
     14,
     8,
     false},
    {"3",
     {30, 86, 40},
     {60, 80, 40},
     {110, 80, 130},
     {210, 120, 160},
     {150, 120, 80},
     {40, 30, 40},
     5,
     0.26,
     26,
     78,
     8,
     11,
     true},
    {"4",
     {70, 140, 90},
     {80, 120, 70},
     {214, 222, 206},
     {246, 246, 236},
     {90, 110, 140},
     {26, 34, 48},
     7,
     0.18,
     28,
     94,
     10,
     10,
     false},
    {"5",
     {150, 186, 52},
     {120, 150, 50},
     {176, 190, 80},
     {246, 140, 30},
     {60, 120, 60},
     {44, 40, 20},
     7,
     0.2,
     30,
     90,
     10,
     12,
     true},
    {"10",
     {34, 104, 92},
     {50, 90, 70},
     {120, 160, 110},
     {200, 50, 40},
     {226, 226, 220},
     {20, 30, 40},
     7,
     0.13,
     30,
     100,
     12,
     9,
     false},
    {"15",
     {60, 120, 60},
     {120, 50, 90},
     {190, 120, 170},
     {250, 180, 210},
     {70, 50, 90},
     {36, 24, 36},
     7,
     0.17,
     28,
     96,
     11,
     10,
     false},
    {"20",
     {90, 150, 50},
     {110, 130, 60},
     {180, 190, 120},
     {220, 160, 60},
     palette::creamDark,
     {34, 44, 26},
     9,
     0.08,
     36,
     124,
     16,
     7,
     false},
}};

QColor mix(const QColor& a, const QColor& b, qreal t) {
  t = std::clamp<qreal>(t, 0, 1);
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

// A serrated leaflet pointing up from the origin.
QPolygonF leaflet(qreal length, qreal width) {
  constexpr int teeth = 6;
  QPolygonF shape;
  shape << QPointF(0, 0);
  for (int side : {1, -1})
    for (int i = 1; i <= 2 * teeth; ++i) {
      const qreal t = side > 0 ? qreal(i) / (2 * teeth) : 1 - qreal(i) / (2 * teeth);
      const qreal bump = (i % 2 == 0) ? 1.0 : 0.75;
      shape << QPointF(side * width * std::sin(std::numbers::pi * std::pow(t, 0.8)) * bump,
                       -length * t);
    }
  return shape;
}

// A palmate leaf on a short stalk; young leaves have fewer leaflets.
void fanLeaf(QPainter& p, QPointF base, qreal angle, qreal size, int fingers, qreal leafletWidth,
             const QColor& blade) {
  p.save();
  p.translate(base);
  p.rotate(angle);
  p.setPen(QPen(blade.darker(130), std::max<qreal>(0.8, size * 0.04)));
  const QPointF hub(0, -size * 0.22);
  p.drawLine(QPointF(0, 0), hub);
  p.translate(hub);
  const qreal spread = fingers == 1 ? 0 : 150.0 / (fingers - 1);
  for (int i = 0; i < fingers; ++i) {
    const qreal a = -75 + spread * i + (fingers == 1 ? 75 : 0);
    const qreal length = size * 0.8 * (1 - 0.55 * std::abs(a) / 90);
    p.save();
    p.rotate(a);
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 ? blade : blade.lighter(108));
    p.drawPolygon(leaflet(length, length * leafletWidth));
    p.setPen(QPen(blade.lighter(150), 0.5));
    p.drawLine(QPointF(0, 0), QPointF(0, -length * 0.85));
    p.restore();
  }
  p.restore();
}

void bud(QPainter& p, QPointF top, qreal size, qreal ripeness, const PlantLook& look) {
  const QColor body = mix(look.leaf.lighter(130), look.bud, ripeness);
  const int clusters = 2 + static_cast<int>(size / 3);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < clusters; ++i) {
    const qreal t = qreal(i) / std::max(1, clusters - 1);
    const qreal w = size * (0.45 + 0.35 * std::sin(std::numbers::pi * (0.2 + 0.8 * t)));
    p.setBrush(i % 2 ? body : body.darker(112));
    p.drawEllipse(QPointF(top.x() + (i % 2 ? 1 : -1) * size * 0.08, top.y() + t * size * 1.4),
                  w * 0.6, size * 0.32);
  }
  p.setPen(QPen(mix(QColor(250, 250, 240), look.hairs, ripeness * 1.3), 0.9));
  const int hairs = 3 + static_cast<int>(size);
  for (int i = 0; i < hairs; ++i) {
    const qreal x = top.x() + size * 0.5 * std::sin(i * 2.4);
    const qreal y = top.y() + size * 1.4 * ((i * 37) % 100) / 100.0;
    p.drawLine(QPointF(x, y), QPointF(x + (i % 2 ? 2.5 : -2.5), y - 2.5));
  }
}

void pot(QPainter& p, const PlantLook& look) {
  QPolygonF body;
  body << QPointF(32, 134) << QPointF(88, 134) << QPointF(81, 158) << QPointF(39, 158);
  QLinearGradient shade(32, 0, 88, 0);
  shade.setColorAt(0, look.pot.darker(140));
  shade.setColorAt(0.4, look.pot.lighter(115));
  shade.setColorAt(1, look.pot.darker(160));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawPolygon(body);
  p.fillRect(QRectF(30, 131, 60, 5), look.pot.darker(115));
  p.setBrush(palette::earth.darker(120));
  p.drawEllipse(QPointF(60, 132.5), 28, 2.5);
}

// Loose compost heaped a little above the rim, with a few crumbs catching the light.
void freshSoil(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(palette::earth);
  p.drawChord(QRectF(33, 127, 54, 10), 0, 180 * 16);
  p.setBrush(palette::earth.lighter(130));
  for (int i = 0; i < 9; ++i)
    p.drawEllipse(QPointF(38 + i * 5.3, 130.5 + (i * 7 % 3) * 0.8), 1.1, 0.8);
}

// How tall the plant stands at a picture: it grows through the vegetative pictures
// and stretches in the first half of flowering.
qreal plantHeight(int picture, const PlantLook& look) {
  const qreal vegetative = std::min(1.0, (picture - 1) / qreal(lastVegetative - 1));
  const qreal stretch = std::clamp((picture - lastVegetative) / 38.0, 0.0, 1.0);
  return 5 + (look.tallest * 0.75 - 5) * std::pow(vegetative, 1.15) + look.tallest * 0.25 * stretch;
}

QImage growthPicture(int picture, const PlantLook& look) {
  QImage image = canvas(width, height, look.backdrop);
  QPainter p;
  beginPainting(p, image);
  QLinearGradient light(0, 0, 0, height);
  light.setColorAt(0, look.backdrop.lighter(160));
  light.setColorAt(1, look.backdrop.darker(130));
  p.fillRect(image.rect(), light);

  if (picture == 1) {  // an empty slot: the pot of soil waiting for a seedling
    pot(p, look);
    freshSoil(p);
    return image;
  }

  const qreal h = plantHeight(picture, look);
  const qreal flowering =
      std::clamp((picture - lastVegetative) / qreal(lastPicture - lastVegetative), 0.0, 1.0);
  const QPointF top = stemBase - QPointF(0, h);
  p.setPen(QPen(look.stem, 1.2 + h / 40, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(stemBase, top);

  // Seed leaves near the soil, shrivelling once the plant is grown.
  const qreal seedLeafY = stemBase.y() - std::min(h, 6.0);
  const QColor seedLeaf = mix(look.leaf.lighter(120), palette::yellowing, (picture - 30) / 30.0);
  if (picture < 60) {
    p.setPen(Qt::NoPen);
    p.setBrush(seedLeaf);
    for (int side : {-1, 1}) p.drawEllipse(QPointF(60 + side * 4.5, seedLeafY - 1), 4.5, 2.2);
  }

  const int nodes = std::clamp(static_cast<int>((h - 4) / look.nodeGap), 0, 14);
  for (int j = 1; j <= nodes; ++j) {
    const qreal y = stemBase.y() - 4 - (h - 4) * j / (nodes + 0.7);
    const qreal age = (stemBase.y() - 4 - y) / h;  // 0 at the bottom, 1 at the tip
    const qreal size =
        look.leafSize * std::clamp(1.15 - age * 0.9, 0.18, 1.0) * std::min(1.0, 0.35 + h / 50);
    const int fingers = std::min(look.fingers, 2 * j - 1);
    // Late in flowering the lowest leaves fade.
    const QColor blade =
        mix(look.leaf, palette::yellowing, (flowering - 0.6) * 1.6 * std::pow(1 - age, 2));
    const qreal tilt = 80 - 35 * age + (j % 2 ? 6 : -6);
    for (int side : {-1, 1})
      fanLeaf(p, QPointF(60, y), side * tilt, size, fingers, look.leafletWidth, blade);
    if (look.bushy && j > 1)
      for (int side : {-1, 1})
        fanLeaf(p, QPointF(60, y), side * 35, size * 0.6, std::max(1, fingers - 2),
                look.leafletWidth, blade.lighter(106));
  }
  if (nodes == 0 && picture > 2)  // the first true leaves open at the tip
    for (int side : {-1, 1})
      fanLeaf(p, top, side * 30, std::min(8.0, picture * 1.6), 1, look.leafletWidth, look.leaf);

  if (picture > lastVegetative) {
    const qreal ripeness = flowering;
    const qreal size = look.budSize * (0.25 + 1.1 * std::pow(flowering, 0.8));
    for (int j = nodes / 3 + 1; j <= nodes; ++j) {
      const qreal y = stemBase.y() - 4 - (h - 4) * j / (nodes + 0.7);
      const qreal side = (j % 2 ? 1 : -1) * (3 + size * 0.3);
      bud(p, QPointF(60 + side, y - size * 0.6), size * (0.45 + 0.3 * j / nodes), ripeness, look);
    }
    bud(p, top - QPointF(0, size * 0.2), size * 1.2, ripeness, look);
  }
  pot(p, look);
  return image;
}

void marsSymbol(QPainter& p, QPointF centre, qreal r, const QColor& colour) {
  p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, r, r);
  const QPointF tip = centre + QPointF(r * 1.6, -r * 1.6);
  p.drawLine(centre + QPointF(r * 0.7, -r * 0.7), tip);
  p.drawLine(tip, tip + QPointF(-r * 0.8, 0));
  p.drawLine(tip, tip + QPointF(0, r * 0.8));
}

void venusSymbol(QPainter& p, QPointF centre, qreal r, const QColor& colour) {
  p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, r, r);
  p.drawLine(centre + QPointF(0, r), centre + QPointF(0, r * 2.1));
  p.drawLine(centre + QPointF(-r * 0.55, r * 1.55), centre + QPointF(r * 0.55, r * 1.55));
}

const QColor maleBlue(90, 150, 230);
const QColor femalePink(230, 110, 170);

QImage sexPicture(bool male, bool female) {
  QImage image = canvas(32, 32, palette::forest);
  QPainter p;
  beginPainting(p, image);
  framedPanel(p, image.rect(), palette::forest.lighter(130), {palette::woodDark, palette::wood});
  if (male && female) {
    venusSymbol(p, QPointF(10, 11), 4.5, femalePink);
    marsSymbol(p, QPointF(18, 20), 4.5, maleBlue);
  } else if (male) {
    marsSymbol(p, QPointF(13, 19), 6, maleBlue);
  } else {
    venusSymbol(p, QPointF(16, 11), 6, femalePink);
  }
  return image;
}

}  // namespace

void writeGrowthPictures(AssetOut& out) {
  // Drawing is the slow part; each set draws on its own thread, the files are written here.
  std::array<std::vector<QImage>, looks.size()> drawn;
  // Over a thousand of these small pictures: 64 colours look the same as 256 and keep the
  // game's generated files small.
  constexpr int growthColours = 64;
  std::vector<std::thread> workers;
  for (std::size_t s = 0; s < looks.size(); ++s)
    workers.emplace_back([&drawn, s] {
      for (int k = 1; k <= lastPicture; ++k) drawn[s].push_back(growthPicture(k, looks[s]));
    });
  for (std::thread& worker : workers) worker.join();
  for (std::size_t s = 0; s < looks.size(); ++s)
    for (int k = 1; k <= lastPicture; ++k)
      out.picture(QStringLiteral("\\images\\growth\\%1\\%2.bmp")
                      .arg(QString::fromLatin1(looks[s].folder))
                      .arg(k),
                  drawn[s][k - 1], growthColours);
  out.picture(QStringLiteral("\\images\\malefemale.bmp"), sexPicture(true, true));
  out.picture(QStringLiteral("\\images\\male.bmp"), sexPicture(true, false));
  out.picture(QStringLiteral("\\images\\female.bmp"), sexPicture(false, true));
}

}  // namespace tamsel::assetgen
