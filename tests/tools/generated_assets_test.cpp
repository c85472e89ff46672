// Checks on the pictures this build generated, read as the game reads them.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "kernel/folders.h"
#include "shell/data_files.h"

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

// The build makes every help topic and track the game opens, not only the pictures.
TEST(GeneratedAssets, NoFileTheGameNamesIsMissing) {
  const tamsel::Folders folders(TAMSEL_BUILD_ASSET_DIR, "/nonexistent/data");
  EXPECT_EQ(tamsel::MissingDataFiles(folders), std::vector<std::string>());
}

// Each icon is drawn at its own size: square, and the leaf on its green tile opaque.
TEST(GeneratedAssets, AppIconComesInEveryThemeSize) {
  for (const int size : {16, 22, 32, 48, 64, 128, 256}) {
    const QString path =
        assetFolder() + QStringLiteral("/icons/hicolor/%1x%1/apps/tamsel.png").arg(size);
    const QImage icon(path);
    ASSERT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
  }
}

}  // namespace
