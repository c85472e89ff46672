/*
 * Draws the wooden side buttons, the Images tab and the "+ 12:00" control, and hands each finished
 * picture to the AssetOut it is given. A table row pairs a hover file and a caption with a
 * function that draws the symbol. The strip and the hover pictures both go through the same
 * drawing routine, so a lit button lines up exactly with its unlit place in the strip. Symbol
 * functions change pen and brush freely and rely on their caller to restore the painter.
 */
#include <QPainterPath>
#include <array>

#include "families.h"
#include "leaf.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

constexpr int buttonWidth = 64;
constexpr int buttonHeight = 64;
// Centred across the button, 14 + 36 + 14 = 64, and ending at y = 41, just above the caption that
// starts at 44.
const QRectF symbolBox(14, 5, 36, 36);

void seedPacket(QPainter& p, const QRectF& b) {
  p.setPen(QPen(palette::woodDark, 1));
  p.setBrush(palette::cream);
  p.drawRect(b.adjusted(5, 0, -5, -4));
  fanLeaf(p, QPointF(b.center().x(), b.bottom() - 10), 18,
          {palette::leaf, palette::vein, palette::leafDark});
  p.setBrush(palette::earth);
  p.setPen(Qt::NoPen);
  // The seeds lie at x offsets 4, 16 and 28, with their centres 3 units below the packet's lower
  // edge.
  for (int i = 0; i < 3; ++i)
    p.drawEllipse(QPointF(b.left() + 4 + 12 * i, b.bottom() - 1), 3.5, 2.4);
}

void fan(QPainter& p, const QRectF& b) {
  const QPointF c = b.center();
  p.setPen(QPen(palette::ink, 1.5));
  p.setBrush(palette::creamDark);
  p.drawEllipse(c, 16, 16);
  p.setBrush(palette::sky);
  for (int i = 0; i < 3; ++i) {
    // Without the save and restore the turns would add up: the third blade would stand at 0 + 120
    // + 240 = 360 degrees, on top of the first, and the translation would pile up as well.
    p.save();
    p.translate(c);
    p.rotate(120 * i);
    // In the turned coordinates the blade reaches from y = -16 to 0, that is from the rim of the
    // 16-unit disc to its centre. The hub is drawn afterwards to cover the point where the blades
    // meet.
    p.drawEllipse(QPointF(0, -8), 4.5, 8);
    p.restore();
  }
  p.setBrush(palette::ink);
  p.drawEllipse(c, 2.5, 2.5);
}

void sun(QPainter& p, const QRectF& b) { sunSymbol(p, b.center(), 17); }

void pottedSprout(QPainter& p, const QRectF& b) {
  fanLeaf(p, QPointF(b.center().x(), b.top() + 18), 16,
          {palette::leaf, palette::vein, palette::leafDark});
  // Drawn after the leaf and starting 2 units above its anchor point, so the pot overlaps the
  // place where the plant enters it.
  potSymbol(p, QRectF(b.left() + 6, b.top() + 16, b.width() - 12, 20));
}

void clipboard(QPainter& p, const QRectF& b) {
  p.setPen(QPen(palette::woodDark, 1));
  p.setBrush(palette::woodLight);
  p.drawRoundedRect(b.adjusted(5, 1, -5, 0), 3, 3);
  p.setBrush(palette::cream);
  p.drawRect(b.adjusted(9, 6, -9, -4));
  p.setBrush(palette::ink);
  p.drawRect(QRectF(b.center().x() - 5, b.top(), 10, 4));
  for (int i = 0; i < 3; ++i) {
    // Rows fall 13, 21 and 29 units below the top, inside the paper, which runs from 6 to 32 in a
    // 36-unit box.
    const qreal y = b.top() + 13 + 8 * i;
    p.setPen(QPen(palette::leaf, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({QPointF(b.left() + 12, y), QPointF(b.left() + 14, y + 2.5),
                              QPointF(b.left() + 18, y - 2.5)}));
    p.setPen(QPen(palette::ink, 1));
    p.drawLine(QPointF(b.left() + 20, y), QPointF(b.right() - 12, y));
  }
}

void wateringCan(QPainter& p, const QRectF& b) {
  p.setPen(QPen(palette::ink, 1));
  p.setBrush(palette::sky);
  p.drawRoundedRect(QRectF(b.left() + 10, b.top() + 14, 18, 17), 3, 3);
  // The path is left open: its fill is closed implicitly, but no outline is drawn between its two
  // ends. They lie 2 units inside the body, so the spout joins it without a line across.
  QPainterPath spout(QPointF(b.left() + 12, b.top() + 24));
  spout.lineTo(b.left() + 1, b.top() + 12);
  spout.lineTo(b.left() + 3, b.top() + 10);
  spout.lineTo(b.left() + 12, b.top() + 19);
  p.drawPath(spout);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::sky.darker(130), 2.5));
  // Qt measures arc angles in sixteenths of a degree, so this is the upper half of the circle. Its
  // ends sit 1 unit below the body's top edge.
  p.drawArc(QRectF(b.left() + 16, b.top() + 7, 16, 16), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::water);
  for (int i = 0; i < 3; ++i)
    p.drawEllipse(QPointF(b.left() + 1 + 3 * i, b.top() + 17 + 5 * i), 1.6, 2.2);
}

void stashJar(QPainter& p, const QRectF& b) {
  const QRectF jar(b.left() + 8, b.top() + 8, 20, 27);
  p.setPen(QPen(palette::ink, 1));
  p.setBrush(QColor(200, 225, 215));
  p.drawRoundedRect(jar, 4, 4);
  p.setBrush(palette::woodDark);
  // The lid reaches 1 unit into the jar, leaving no gap between them.
  p.drawRect(QRectF(jar.left() + 2, jar.top() - 5, jar.width() - 4, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::leaf);
  // The x offsets are -5, 0 and 5, and i % 2 lifts just the middle one by 5, which makes a small
  // heap.
  for (int i = 0; i < 3; ++i)
    p.drawEllipse(QPointF(jar.center().x() + (i - 1) * 5, jar.bottom() - 7 - (i % 2) * 5), 5, 4);
  p.setBrush(palette::amber);
  p.drawEllipse(QPointF(jar.center().x() - 2, jar.bottom() - 9), 1.2, 1.2);
  p.drawEllipse(QPointF(jar.center().x() + 4, jar.bottom() - 6), 1.2, 1.2);
}

// One row of the button table; its index there sets its place in the strip. The symbol function
// must draw inside the rectangle it is given, in button coordinates. Both strings are read as
// Latin-1.
struct SideButton {
  const char* hoverFile;
  const char* label;
  void (*symbol)(QPainter&, const QRectF&);
};

// Top to bottom in the order of the game's seven side buttons.
const std::array<SideButton, 7> buttons{{
    {"\\skin\\image2b.bmp", "Seeds", seedPacket},
    {"\\skin\\image3b.bmp", "Equipment", fan},
    {"\\skin\\image4b.bmp", "Lights", sun},
    {"\\skin\\image5b.bmp", "Potting", pottedSprout},
    {"\\skin\\image6b.bmp", "Objectives", clipboard},
    {"\\skin\\image7b.bmp", "Watering", wateringCan},
    {"\\skin\\image8b.bmp", "Stash", stashJar},
}};

// Draws one button with its top left corner at `at`. The restore undoes the translation and
// whatever pen and brush the symbol left; without it the third button of the strip would land at 0
// + 64 + 128 = 192 instead of 128.
void drawButton(QPainter& p, const SideButton& button, QPointF at, bool lit) {
  p.save();
  p.translate(at);
  woodButton(p, QRectF(0, 0, buttonWidth, buttonHeight), lit);
  button.symbol(p, symbolBox);
  caption(p, QRectF(0, 44, buttonWidth, 16), QString::fromLatin1(button.label), 9,
          lit ? QColor(255, 248, 220) : palette::cream, true, Qt::AlignCenter);
  p.restore();
}

QImage imagesTab(bool inUse) {
  QImage image = canvas(24, 88, palette::forest);
  QPainter p;
  beginPainting(p, image);
  woodButton(p, QRectF(0, 0, 24, 88), false);
  // The tab is dimmed while the climate panel is out, wood and caption darkened by the
  // same factor, its caption still legible.
  const int darkening = inUse ? 155 : 100;
  // For 155 the integer division gives 164, so the alpha is 91 and about 100/155 of the wood's
  // brightness remains, matching darker(155) on the caption. The fill has to come before the
  // caption, or the text would be darkened twice.
  if (inUse) p.fillRect(image.rect(), QColor(0, 0, 0, 255 - 255 * 100 / darkening));
  // With the origin at the tab's centre and a quarter turn anticlockwise, the 88 by 24 caption box
  // covers the 24 by 88 tab and the text reads upwards.
  p.translate(12, 44);
  p.rotate(-90);
  caption(p, QRectF(-44, -12, 88, 24), QStringLiteral("Images"), 11,
          palette::cream.darker(darkening), true, Qt::AlignCenter,
          inUse ? Legibility::dimmed : Legibility::full);
  return image;
}

// The "+ 12:00" control in the same wood; lit, it is what shows sunk while pressed.
QImage stepButton(bool lit) {
  QImage image = canvas(192, 50, QColor(8, 30, 6));  // the main window's back in the corners
  QPainter p;
  beginPainting(p, image);
  woodButton(p, QRectF(image.rect()), lit);
  caption(p, QRectF(image.rect()), QStringLiteral("+ 12:00"), 24,
          lit ? QColor(255, 248, 220) : palette::cream, true, Qt::AlignCenter);
  return image;
}

// The height follows from the table, 7 * 64 = 448, so button i occupies the rows from 64 * i up to
// 64 * i + 63.
QImage buttonStrip() {
  QImage strip =
      canvas(buttonWidth, buttonHeight * static_cast<int>(buttons.size()), palette::forest);
  QPainter p;
  beginPainting(p, strip);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    drawButton(p, buttons[i], QPointF(0, buttonHeight * static_cast<qreal>(i)), false);
  return strip;
}

QImage hoverButton(const SideButton& button) {
  QImage hover = canvas(buttonWidth, buttonHeight, palette::forest);
  QPainter p;
  beginPainting(p, hover);
  drawButton(p, button, QPointF(0, 0), true);
  return hover;
}

}  // namespace

void writeSideButtons(AssetOut& out) {
  out.picture(QStringLiteral("\\art\\sidebuttons.bmp"), buttonStrip());
  for (const SideButton& button : buttons)
    out.picture(QString::fromLatin1(button.hoverFile), hoverButton(button));
  // Shown over a button once its highlight ends: clear, so the strip shows through.
  out.picture(QStringLiteral("/skin/transbox.gif"),
              canvas(buttonWidth, buttonHeight, Qt::transparent));
  out.picture(QStringLiteral("\\skin\\images.bmp"), imagesTab(false));
  out.picture(QStringLiteral("\\skin\\imagespaceused.bmp"), imagesTab(true));
  out.picture(QStringLiteral("\\art\\plus12.bmp"), stepButton(false));
  out.picture(QStringLiteral("\\art\\plus12down.bmp"), stepButton(true));
}

}  // namespace tamsel::assetgen
