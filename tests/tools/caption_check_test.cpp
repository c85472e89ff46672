// The generator measures each caption as it draws it and fails the picture it was drawn
// for when the caption does not stand out, so a lighter wood or paler letters fail the
// build instead of reaching the player.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "asset_out.h"
#include "paint.h"
#include "palette.h"

namespace tamsel::assetgen {
namespace {

struct Written {
  QTemporaryDir folder;
  AssetOut out{folder.path()};
};

// A button-sized picture of one face with one caption on it, written out.
void drawAndWrite(AssetOut& out, const QString& name, const QColor& face, const QColor& ink,
                  Legibility legibility) {
  QImage image = canvas(82, 28, face);
  QPainter p;
  beginPainting(p, image);
  caption(p, QRectF(image.rect()), QStringLiteral("Buy"), 12, ink, true,
          Qt::AlignCenter | Qt::TextWordWrap, legibility);
  p.end();
  out.picture(name, image);
}

TEST(CaptionCheck, ACaptionFallingShortFailsItsPicture) {
  const struct {
    const char* where;
    QColor face, ink;
    Legibility legibility;
    bool legible;
  } cases[] = {
      // Cream on the button wood stands out 5.1 : 1; on the lighter wood of old, 3.1 : 1.
      {"cream on wood", palette::wood, palette::cream, Legibility::full, true},
      {"cream on light wood", palette::woodLight, palette::cream, Legibility::full, false},
      {"cream on light wood, dimmed", palette::woodLight, palette::cream, Legibility::dimmed, true},
      {"light wood on faded wood, dimmed", palette::creamDark, palette::woodLight,
       Legibility::dimmed, false},
      {"ink on cream", palette::cream, palette::ink, Legibility::full, true},
      {"a caption in its face's colour", palette::cream, palette::cream, Legibility::dimmed, false},
  };
  for (const auto& c : cases) {
    Written written;
    drawAndWrite(written.out, QStringLiteral("\\art\\button.bmp"), c.face, c.ink, c.legibility);
    EXPECT_EQ(written.out.failures().isEmpty(), c.legible)
        << c.where << ": " << written.out.failures().join(u'\n').toStdString();
  }
}

// The message names the picture and the caption, and the next picture starts clean.
TEST(CaptionCheck, TheFailureNamesThePictureAndTheCaption) {
  Written written;
  drawAndWrite(written.out, QStringLiteral("\\art\\light.bmp"), palette::woodLight, palette::cream,
               Legibility::full);
  drawAndWrite(written.out, QStringLiteral("\\art\\dark.bmp"), palette::woodDark, palette::cream,
               Legibility::full);
  ASSERT_EQ(written.out.failures().size(), 1);
  const QString failure = written.out.failures().front();
  EXPECT_TRUE(
      failure.startsWith(QStringLiteral("\\art\\light.bmp: the caption \"Buy\" stands out 3.")))
      << failure.toStdString();
  EXPECT_TRUE(failure.endsWith(QStringLiteral("it needs 4.5 : 1"))) << failure.toStdString();
}

}  // namespace
}  // namespace tamsel::assetgen
