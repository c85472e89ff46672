// Checks on the pictures this build generated, read as the game reads them.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QString>

namespace {

QString assetFolder() { return QStringLiteral(TAMSEL_BUILD_ASSET_DIR); }

TEST(GeneratedAssets, EveryPictureLoadsAndAllTogetherStayUnderEightMegabytes) {
  qint64 bytes = 0;
  QStringList unreadable;
  QDirIterator files(assetFolder(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QFileInfo file(files.next());
    bytes += file.size();
    if (file.suffix() == u"bmp" && QImage(file.filePath()).isNull()) unreadable << file.filePath();
  }
  EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
  EXPECT_LE(bytes, 8'000'000);
}

// An empty slot shows picture 1 of its set: a pot of soil and nothing growing above it.
TEST(GeneratedAssets, FirstGrowthPictureOfEverySetIsAnEmptyPot) {
  for (const char* set : {"1", "2", "3", "4", "5", "10", "15", "20"}) {
    const QImage picture(assetFolder() + "/images/growth/" + set + "/1.bmp");
    ASSERT_FALSE(picture.isNull()) << set;
    for (int y = 0; y < 120; ++y)
      for (int x = 1; x < picture.width(); ++x)
        ASSERT_EQ(picture.pixel(x, y), picture.pixel(0, y))
            << "set " << set << " at " << x << "," << y;
    const QImage seedling(assetFolder() + "/images/growth/" + set + "/2.bmp");
    EXPECT_NE(seedling, picture) << set;
  }
}

}  // namespace
