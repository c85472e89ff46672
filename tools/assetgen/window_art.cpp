#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "families.h"
#include "leaf.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

// Window faces whose files the game does not name: the windows draw them from "\art\".
QImage messageBox() {
  // Both message boxes share this face; its colours are the box's own design.
  QImage image = canvas(320, 138, palette::night);
  QPainter p(&image);
  framedPanel(p, image.rect(), palette::night,
              {QColor(0, 25, 0), QColor(12, 45, 5), QColor(45, 58, 25), QColor(25, 32, 0),
               QColor(33, 64, 25)});
  return image;
}

QImage titled(int width, int height, const QString& title) {
  QImage image = canvas(width, height, palette::forest);
  QPainter p;
  beginPainting(p, image);
  woodFramedPanel(p, image.rect(), 8);
  if (!title.isEmpty())
    caption(p, QRectF(16, 10, width - 32, 22), title, 15, palette::fern, true,
            Qt::AlignLeft | Qt::AlignVCenter);
  return image;
}

QImage splash() {
  QImage image = canvas(450, 311, palette::night);
  QPainter p;
  beginPainting(p, image);
  QRadialGradient light(QPointF(140, 60), 320);
  light.setColorAt(0, palette::moss.lighter(150));
  light.setColorAt(1, palette::night);
  p.fillRect(image.rect(), light);
  fanLeaf(p, QPointF(130, 228), 180, {palette::leaf, palette::vein, palette::leafDark});
  potSymbol(p, QRectF(85, 215, 90, 72));
  caption(p, QRectF(230, 90, 200, 70), QStringLiteral("Tamsel"), 52, palette::cream);
  caption(p, QRectF(230, 160, 200, 40), QStringLiteral("An indoor growing simulation"), 13,
          palette::leafLight, false);
  framedPanel(p, QRect(0, 0, 450, 311), Qt::transparent,
              {palette::woodDark, palette::wood, palette::woodLight});
  return image;
}

QImage credits() {
  QImage image = titled(450, 311, QStringLiteral("Credits"));
  QPainter p;
  beginPainting(p, image);
  fanLeaf(p, QPointF(370, 280), 150, {palette::leaf, palette::vein, palette::leafDark});
  return image;
}

QImage disclaimer() {
  QImage image = titled(450, 311, QStringLiteral("Disclaimer"));
  QPainter p;
  beginPainting(p, image);
  caption(
      p, QRectF(24, 44, 402, 240),
      QStringLiteral("Tamsel is a game. It simulates growing plants indoors for entertainment only "
                     "and is not advice on growing anything.\n\n"
                     "Growing, owning or selling cannabis is against the law in many countries. "
                     "Know and obey the law where you live.\n\n"
                     "Click anywhere to continue."),
      13, palette::fern, false, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
  return image;
}

QImage banner(const QString& name, const QString& line, const QColor& tint) {
  QImage image = canvas(468, 60, tint);
  QPainter p;
  beginPainting(p, image);
  QLinearGradient back(0, 0, 468, 0);
  back.setColorAt(0, tint.lighter(130));
  back.setColorAt(1, tint.darker(140));
  p.fillRect(image.rect(), back);
  fanLeaf(p, QPointF(34, 56), 52, {palette::leafLight, palette::vein, palette::leafDark});
  caption(p, QRectF(70, 4, 390, 28), name, 20, palette::cream, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  caption(p, QRectF(70, 32, 390, 22), line, 12, palette::sun, false,
          Qt::AlignLeft | Qt::AlignVCenter);
  framedPanel(p, image.rect(), Qt::transparent, {palette::woodDark});
  return image;
}

QImage closePicture() {
  QImage image = canvas(19, 17, palette::alarm);
  QPainter p;
  beginPainting(p, image);
  framedPanel(p, image.rect(), palette::alarm, {palette::woodDark});
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 5), QPointF(13, 12));
  p.drawLine(QPointF(13, 5), QPointF(6, 12));
  return image;
}

QImage promotion() {
  QImage image = canvas(648, 447, palette::moss);
  QPainter p;
  beginPainting(p, image);
  QRadialGradient glow(QPointF(324, 180), 300);
  glow.setColorAt(0, QColor(250, 220, 110, 130));
  glow.setColorAt(1, QColor(250, 220, 110, 0));
  p.fillRect(image.rect(), glow);
  for (int side : {-1, 1}) {
    p.save();
    p.translate(324 + side * 230, 440);
    p.rotate(side * 20);
    fanLeaf(p, QPointF(0, 0), 200, {palette::leaf, palette::vein, palette::leafDark});
    p.restore();
  }
  sunSymbol(p, QPointF(324, 150), 80);
  caption(p, QRectF(0, 260, 648, 60), QStringLiteral("Congratulations!"), 44, palette::cream);
  caption(p, QRectF(0, 330, 648, 40), QStringLiteral("You have reached the top grower title."), 20,
          palette::sun, false);
  framedPanel(p, image.rect(), Qt::transparent,
              {palette::woodDark, palette::wood, palette::woodLight});
  return image;
}

// Light enough for the window's dark green text.
QImage progress() {
  QImage image = canvas(242, 78, palette::cream);
  QPainter p(&image);
  framedPanel(p, image.rect(), palette::cream,
              {palette::woodDark, palette::wood, palette::woodLight, palette::night});
  return image;
}

QImage backdrop() {
  QImage image = canvas(511, 486, Qt::black);
  QPainter p;
  beginPainting(p, image);
  QRadialGradient lamp(QPointF(255, 0), 480);
  lamp.setColorAt(0, QColor(250, 230, 170, 140));
  lamp.setColorAt(0.5, QColor(60, 80, 40, 90));
  lamp.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(image.rect(), lamp);
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(255, 380 - 60 * i);
    p.rotate((i % 2 ? 1 : -1) * 35);
    fanLeaf(p, QPointF(0, 0), 170 - 22 * i, {palette::leaf, palette::vein, palette::leafDark});
    p.restore();
  }
  potSymbol(p, QRectF(180, 362, 150, 110));
  return image;
}

QImage fade() {
  QImage image = canvas(97, 25, palette::moss);
  QPainter p(&image);
  QLinearGradient g(0, 0, 97, 0);
  g.setColorAt(0, palette::moss);
  g.setColorAt(1, Qt::black);
  p.fillRect(image.rect(), g);
  return image;
}

QImage knob(int width, int height) {
  QImage image = canvas(width, height, palette::forest);
  QPainter p;
  beginPainting(p, image);
  woodButton(p, QRectF(0, 0, width, height), false);
  return image;
}

QImage rail(int width, int height) {
  QImage image = canvas(width, height, palette::forest);
  QPainter p(&image);
  const bool across = width > height;
  const QRect groove =
      across ? QRect(2, height / 2 - 2, width - 4, 4) : QRect(width / 2 - 2, 2, 4, height - 4);
  framedPanel(p, groove, palette::night, {palette::woodDark});
  p.setPen(palette::leafDark);
  for (int i = 0; i <= 10; ++i) {
    const int at = 2 + i * ((across ? width : height) - 5) / 10;
    if (across)
      p.drawLine(at, 1, at, 3);
    else
      p.drawLine(1, at, 3, at);
  }
  return image;
}

// Shop windows: a column of five buttons on the right; the list and boxes go on the left.
constexpr int shopButtonLeft = 284;
constexpr int shopButtonTop = 22;
constexpr int shopButtonStep = 33;
const QSizeF shopButton(82, 28);

QImage buttonPicture(const QString& label, bool pressed) {
  QImage image = canvas(static_cast<int>(shopButton.width()), static_cast<int>(shopButton.height()),
                        palette::cream);
  QPainter p;
  beginPainting(p, image);
  woodButton(p, QRectF(QPointF(0, 0), shopButton), pressed);
  caption(p, QRectF(QPointF(0, pressed ? 1 : 0), shopButton), label, 12, palette::cream);
  return image;
}

QImage shop(const std::array<const char*, 3>& shopButtons) {
  QImage image = titled(377, 195, QString());
  QPainter p;
  beginPainting(p, image);
  QStringList labels{QStringLiteral("Buy"), QStringLiteral("Close")};
  for (const char* label : shopButtons) labels << QString::fromLatin1(label);
  for (int i = 0; i < labels.size(); ++i)
    p.drawImage(QPointF(shopButtonLeft, shopButtonTop + i * shopButtonStep),
                buttonPicture(labels[i], false));
  return image;
}

// The stash window: the female plants with their Harvest buttons along the top,
// below them the stash rows on the left, the market board on the right and Sell,
// Sell All, Buy and Close at the bottom; ui/harvest/stashharvest_view.cpp lays its
// elements over it.
QImage stash() {
  QImage image = titled(580, 500, QStringLiteral("Stash and Harvesting"));
  QPainter p;
  beginPainting(p, image);
  caption(p, QRectF(40, 38, 248, 20), QStringLiteral("Female Plants"), 12, palette::earth, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  for (int slot = 0; slot < 3; ++slot)
    p.drawImage(QPointF(290, 62 + slot * 30), buttonPicture(QStringLiteral("Harvest"), false));
  p.setPen(QPen(palette::creamDark, 1));
  p.drawLine(QPointF(20, 154), QPointF(560, 154));
  caption(p, QRectF(316, 158, 248, 20), QStringLiteral("Market"), 12, palette::earth, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  p.drawLine(QPointF(306, 160), QPointF(306, 450));
  p.drawImage(QPointF(482, 460), buttonPicture(QStringLiteral("Close"), false));
  p.drawImage(QPointF(390, 460), buttonPicture(QStringLiteral("Buy"), false));
  p.drawImage(QPointF(110, 460), buttonPicture(QStringLiteral("Sell"), false));
  p.drawImage(QPointF(200, 460), buttonPicture(QStringLiteral("Sell All"), false));
  fanLeaf(p, QPointF(40, 492), 46, {palette::leaf, palette::vein, palette::leafDark});
  return image;
}

// A panel of dark leaf green behind the levels and titles, which the window lays
// over it in light colours.
void titlePanel(QPainter& p, const QRect& box) {
  framedPanel(p, box, palette::leafDark, {palette::woodDark});
}

// The objectives window: the objectives on the left, the grower titles in three
// levels on the right, two buttons at the bottom; ui/economy/objectives_view.cpp
// lays its labels over it.
QImage objectivesWindow() {
  QImage image = titled(560, 330, QStringLiteral("Objectives"));
  QPainter p;
  beginPainting(p, image);
  caption(p, QRectF(20, 40, 300, 20), QStringLiteral("Objectives"), 12, palette::earth, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  caption(p, QRectF(352, 40, 190, 20), QStringLiteral("Grower Titles"), 12, palette::earth, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  titlePanel(p, QRect(346, 62, 198, 212));
  p.drawImage(QPointF(364, 288), buttonPicture(QStringLiteral("Strains"), false));
  p.drawImage(QPointF(458, 288), buttonPicture(QStringLiteral("Close"), false));
  fanLeaf(p, QPointF(40, 322), 46, {palette::leaf, palette::vein, palette::leafDark});
  return image;
}

// The strains-grown window: the fifteen names in one column and Close below.
QImage strainsGrownWindow() {
  QImage image = titled(260, 380, QString());
  QPainter p;
  beginPainting(p, image);
  p.drawImage(QPointF(160, 340), buttonPicture(QStringLiteral("Close"), false));
  fanLeaf(p, QPointF(36, 372), 40, {palette::leaf, palette::vein, palette::leafDark});
  return image;
}

// The friend's offer: a cream panel for the text on the left, a friend holding out
// a handful of cash on the right and Close at the bottom right; the accept button
// is a picture of its own. ui/economy/offer_view.cpp lays its elements over it.
QImage friendWindow() {
  QImage image = titled(400, 180, QStringLiteral("A Friend"));
  QPainter p;
  beginPainting(p, image);
  const QPointF head(340, 62);
  p.setPen(QPen(palette::woodDark, 2));
  p.setBrush(palette::sky);
  p.drawRoundedRect(QRectF(312, 80, 56, 56), 14, 14);  // shoulders in a blue top
  p.setBrush(QColor(222, 180, 140));
  p.drawEllipse(head, 17, 19);
  p.setBrush(palette::earth);
  p.drawChord(QRectF(head.x() - 18, head.y() - 21, 36, 26), 0, 180 * 16);  // hair
  p.setBrush(palette::leafLight);
  p.drawRect(QRectF(286, 98, 30, 16));  // the banknotes he holds out
  caption(p, QRectF(286, 98, 30, 16), QStringLiteral("$"), 12, palette::night);
  p.drawImage(QPointF(304, 142), buttonPicture(QStringLiteral("Close"), false));
  return image;
}

// The scientist: his picture on the right, in a white coat with a flask, the text
// on the left and his Close button drawn in the lower right corner.
QImage scientistWindow() {
  QImage image = titled(440, 200, QStringLiteral("The Scientist"));
  QPainter p;
  beginPainting(p, image);
  const QPointF head(372, 70);
  p.setPen(QPen(palette::ink, 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(338, 90, 68, 62), 16, 16);  // lab coat
  p.setBrush(QColor(226, 188, 150));
  p.drawEllipse(head, 18, 20);
  p.setBrush(QColor(210, 210, 210));
  p.drawChord(QRectF(head.x() - 20, head.y() - 23, 40, 24), 0, 180 * 16);  // grey hair
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(head.x() - 7, head.y() + 2), 5, 5);  // spectacles
  p.drawEllipse(QPointF(head.x() + 7, head.y() + 2), 5, 5);
  QPainterPath flask;
  flask.moveTo(318, 96);
  flask.lineTo(318, 112);
  flask.lineTo(306, 134);
  flask.lineTo(342, 134);
  flask.lineTo(330, 112);
  flask.lineTo(330, 96);
  p.setBrush(palette::leafLight);
  p.drawPath(flask);
  p.drawImage(QPointF(344, 162), buttonPicture(QStringLiteral("Close"), false));
  return image;
}

// The breeding lab: the female places with their Pollinate buttons and the male
// places on the left, the bred strains with Set Name and Germinate on the right;
// ui/harvest/breedinglab_view.cpp lays its elements over it.
constexpr int labPollinateLeft = 200, labPollinateTop = 62, labPollinateStep = 34;
const QPointF labRemove(208, 322), labSetName(446, 248), labGerminate(538, 248);

QImage breedingLab() {
  QImage image = titled(640, 430, QStringLiteral("Breeding Lab"));
  QPainter p;
  beginPainting(p, image);
  p.setPen(QPen(palette::creamDark, 1));
  p.drawLine(QPointF(302, 40), QPointF(302, 400));
  for (int place = 0; place < 3; ++place)
    p.drawImage(QPointF(labPollinateLeft, labPollinateTop + place * labPollinateStep),
                buttonPicture(QStringLiteral("Pollinate"), false));
  p.drawImage(labRemove, buttonPicture(QStringLiteral("Remove"), false));
  p.drawImage(labSetName, buttonPicture(QStringLiteral("Set Name"), false));
  p.drawImage(labGerminate, buttonPicture(QStringLiteral("Germinate"), false));
  fanLeaf(p, QPointF(250, 420), 60, {palette::leaf, palette::vein, palette::leafDark});
  return image;
}

// A Pollinate button that cannot be pressed: the female is pollinated or gone. Its
// wood is faded and its caption, in earth brown over the fading, stays legible.
QImage pollinateOff() {
  QImage image = buttonPicture(QString(), false);
  QPainter p;
  beginPainting(p, image);
  p.fillRect(image.rect(), QColor(palette::creamDark.red(), palette::creamDark.green(),
                                  palette::creamDark.blue(), 170));
  caption(p, QRectF(QPointF(0, 0), shopButton), QStringLiteral("Pollinate"), 12, palette::earth,
          true, Qt::AlignCenter | Qt::TextWordWrap, Legibility::dimmed);
  return image;
}

// The help window: the two lists on the left, the topic page on the right;
// ui/shell/helpfiles_view.cpp lays them over it.
QImage helpWindow() {
  QImage image = titled(600, 420, QString());
  QPainter p;
  beginPainting(p, image);
  framedPanel(p, QRect(214, 36, 374, 370), palette::cream, {palette::woodDark});
  return image;
}

// The codes window: the message panel, the code box with its bar below, and
// Activate and Close on the right; ui/shell/cheats_view.cpp lays them over it.
QImage cheatsWindow() {
  QImage image = titled(420, 220, QString());
  QPainter p;
  beginPainting(p, image);
  framedPanel(p, QRect(12, 36, 396, 96), QColor(43, 56, 33), {palette::woodDark});
  p.drawImage(QPointF(314, 140), buttonPicture(QStringLiteral("Activate"), false));
  p.drawImage(QPointF(314, 176), buttonPicture(QStringLiteral("Close"), false));
  return image;
}

// The loan window: the lender's notice at the top, the balance and the payment due
// below it, and Close; ui/economy/payback_view.cpp lays its elements over it.
QImage paybackWindow() {
  QImage image = titled(360, 236, QStringLiteral("Loan"));
  QPainter p;
  beginPainting(p, image);
  p.setPen(QPen(palette::creamDark, 1));
  p.drawLine(QPointF(20, 142), QPointF(340, 142));
  p.drawImage(QPointF(262, 196), buttonPicture(QStringLiteral("Close"), false));
  fanLeaf(p, QPointF(234, 230), 34, {palette::leaf, palette::vein, palette::leafDark});
  return image;
}

// The saved-games window: the list on the left, the title box with Save and Load
// on the right, Close below; ui/savegames/savingloading_view.cpp lays its boxes over it.
QImage savingLoadingWindow() {
  QImage image = titled(420, 270, QStringLiteral("Save / Load Game"));
  QPainter p;
  beginPainting(p, image);
  p.drawImage(QPointF(224, 150), buttonPicture(QStringLiteral("Save"), false));
  p.drawImage(QPointF(316, 150), buttonPicture(QStringLiteral("Load"), false));
  p.drawImage(QPointF(316, 226), buttonPicture(QStringLiteral("Close"), false));
  fanLeaf(p, QPointF(250, 262), 46, {palette::leaf, palette::vein, palette::leafDark});
  return image;
}

}  // namespace

void writeWindowArt(AssetOut& out) {
  out.picture(QStringLiteral("\\art\\msgbox.bmp"), messageBox());
  out.picture(QStringLiteral("\\art\\splash.bmp"), splash());
  out.picture(QStringLiteral("\\art\\credits.bmp"), credits());
  out.picture(QStringLiteral("\\art\\disclaimer.bmp"), disclaimer());
  out.picture(QStringLiteral("\\art\\banners.bmp"), titled(497, 206, QString()));
  out.picture(QStringLiteral("\\art\\banner1.bmp"),
              banner(QStringLiteral("Green Valley Seed Bank"),
                     QStringLiteral("Quality seeds for indoor gardens"), palette::leafDark));
  out.picture(QStringLiteral("\\art\\banner2.bmp"),
              banner(QStringLiteral("Hilltop Garden Supply"),
                     QStringLiteral("Lamps, pots and compost for every grower"), palette::earth));
  out.picture(QStringLiteral("\\art\\close.bmp"), closePicture());
  out.picture(QStringLiteral("\\art\\helpfiles.bmp"), helpWindow());
  out.picture(QStringLiteral("\\art\\cheats.bmp"), cheatsWindow());
  out.picture(QStringLiteral("\\art\\greenback.bmp"), promotion());
  out.picture(QStringLiteral("\\art\\loading.bmp"), progress());
  out.picture(QStringLiteral("\\art\\backdrop.bmp"), backdrop());
  out.picture(QStringLiteral("\\art\\fade.bmp"), fade());
  out.picture(QStringLiteral("\\art\\knob_vertical.bmp"), knob(20, 13));
  out.picture(QStringLiteral("\\art\\rail_vertical.bmp"), rail(23, 109));
  out.picture(QStringLiteral("\\art\\knob.bmp"), knob(16, 14));
  out.picture(QStringLiteral("\\art\\rail.bmp"), rail(120, 14));
  out.picture(QStringLiteral("\\art\\rail_long.bmp"), rail(184, 14));
  out.picture(QStringLiteral("\\art\\shopseeds.bmp"), shop({"Lights", "Compost", "Equipment"}));
  out.picture(QStringLiteral("\\art\\shopcompost.bmp"), shop({"Lights", "Seeds", "Equipment"}));
  out.picture(QStringLiteral("\\art\\shoplights.bmp"), shop({"Compost", "Seeds", "Equipment"}));
  out.picture(QStringLiteral("\\art\\shopequipment.bmp"), shop({"Lights", "Seeds", "Compost"}));
  out.picture(QStringLiteral("\\art\\stashharvest.bmp"), stash());
  out.picture(QStringLiteral("\\art\\objectives.bmp"), objectivesWindow());
  out.picture(QStringLiteral("\\art\\strainsgrown.bmp"), strainsGrownWindow());
  out.picture(QStringLiteral("\\art\\sellfriend.bmp"), friendWindow());
  out.picture(QStringLiteral("\\art\\scientist.bmp"), scientistWindow());
  out.picture(QStringLiteral("\\art\\accept.bmp"), buttonPicture(QStringLiteral("Accept"), false));
  out.picture(QStringLiteral("\\art\\breedinglab.bmp"), breedingLab());
  out.picture(QStringLiteral("\\art\\lab_pollinate_off.bmp"), pollinateOff());
  for (const char* label : {"Pollinate", "Remove", "Set Name", "Germinate"})
    out.picture(QStringLiteral("\\art\\lab_pressed_%1.bmp")
                    .arg(QString::fromLatin1(label).toLower().replace(' ', '_')),
                buttonPicture(QString::fromLatin1(label), true));
  out.picture(QStringLiteral("\\art\\payback.bmp"), paybackWindow());
  out.picture(QStringLiteral("\\art\\pay.bmp"), buttonPicture(QStringLiteral("Pay"), false));
  out.picture(QStringLiteral("\\art\\savingloading.bmp"), savingLoadingWindow());
  out.picture(QStringLiteral("\\art\\pressed_strains_grown.bmp"),
              buttonPicture(QStringLiteral("Strains"), true));
  out.picture(QStringLiteral("\\art\\pressed_sell_all.bmp"),
              buttonPicture(QStringLiteral("Sell All"), true));
  for (const char* label : {"Buy", "Sell", "Close", "Harvest", "Lights", "Seeds", "Compost",
                            "Equipment", "Activate", "Save", "Load"})
    out.picture(QStringLiteral("\\art\\pressed_%1.bmp").arg(QString::fromLatin1(label).toLower()),
                buttonPicture(QString::fromLatin1(label), true));
}

}  // namespace tamsel::assetgen
