/*
 * Pictures are drawn in memory, reduced to a palette, encoded as run-length BMP and read back
 * through Qt's own BMP reader, so the encoder is judged by an independent decoder. Pictures within
 * the palette's limit must return unchanged; richer ones may drift by a bounded amount per channel
 * and must stay small. The last test reads header bytes directly.
 */
#include "palette_bmp.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tamsel::assetgen {
namespace {

QImage decode(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, "BMP");
  // A file that can't be decoded gives a null image of size 0 by 0, which a size assertion catches
  // before pixels are compared.
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Gives the largest difference in red, green or blue at any one pixel, so 0 means identical
// colours. It walks the size of `a`, so `b` must be at least as large.
int largestChannelError(const QImage& a, const QImage& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  return worst;
}

QImage drawn(int width, int height, const std::function<void(QImage&)>& draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(qRgb(12, 40, 20));
  // The ground counts towards the palette wherever `draw` leaves it showing.
  draw(image);
  return image;
}

struct FewColours {
  const char* name;
  QImage image;
};

// Pictures with 256 colours or fewer come back pixel for pixel, whatever mixture of long runs,
// short runs and odd-length stretches of single pixels their rows hold.
TEST(PaletteBmp, PicturesWithFewColoursComeBackExactly) {
  // A run's length is one byte, at most 255 pixels, so a plain row of 600 needs at least three
  // runs, such as 255, 255 and 90.
  const FewColours cases[] = {
      {"one colour", drawn(7, 3, [](QImage&) {})},
      {"rows wider than a run can be", drawn(600, 2, [](QImage&) {})},
      {"single pixels of 255 colours and the ground",
       drawn(256, 4,
             [](QImage& image) {
               // Red differs in each of the 255 columns, and none of these colours equals the
               // ground, so the picture holds exactly 256 colours, the most that can return
               // unchanged.
               for (int x = 0; x < 255; ++x) image.setPixel(x, x % 4, qRgb(x, 255 - x, x / 2));
             })},
      {"odd stretches between runs", drawn(33, 5,
                                           [](QImage& image) {
                                             // The step varies from 1 to 5: row 0 sets x = 0, 1,
                                             // 3, 7, 10, 11 and so on. At most 33 * 5 colours and
                                             // the ground arise, 166 in all.
                                             for (int y = 0; y < 5; ++y)
                                               for (int x = 0; x < 33; x += 1 + (x + y) % 5)
                                                 image.setPixel(x, y, qRgb(200, x, y));
                                           })},
      {"a row of pairs", drawn(300, 1,
                               [](QImage& image) {
                                 for (int x = 0; x < 300; ++x)
                                   image.setPixel(x, 0,
                                                  (x / 2) % 2 ? qRgb(1, 2, 3) : qRgb(9, 9, 9));
                               })},
  };
  for (const FewColours& c : cases) {
    const QImage back = decode(encodeRle8Bmp(reduceTo256Colours(c.image)));
    ASSERT_EQ(back.size(), c.image.size()) << c.name;
    EXPECT_EQ(largestChannelError(back, c.image), 0) << c.name;
  }
}

// A smooth, antialiased picture has thousands of colours; the 256 kept stay close to every one,
// and the file is a fraction of the 24-bit one.
TEST(PaletteBmp, RichPicturesStayCloseAndSmall) {
  const QImage rich = drawn(120, 160, [](QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient light(0, 0, 0, 160);
    light.setColorAt(0, QColor(40, 70, 50));
    light.setColorAt(1, QColor(10, 20, 15));
    p.fillRect(image.rect(), light);
    QLinearGradient pot(30, 0, 90, 0);
    pot.setColorAt(0, QColor(120, 60, 32));
    pot.setColorAt(1, QColor(220, 140, 90));
    p.setBrush(pot);
    p.setPen(Qt::NoPen);
    p.drawRect(30, 130, 60, 28);
    for (int i = 0; i < 12; ++i) {
      p.setBrush(QColor(40 + 12 * i, 120 + 8 * i, 40));
      p.drawEllipse(QPointF(60 + 3 * i - 18, 30 + 8 * i), 20 - i, 6);
    }
  });
  const PalettedImage reduced = reduceTo256Colours(rich);
  EXPECT_EQ(reduced.colours.size(), 256u);
  const QByteArray file = encodeRle8Bmp(reduced);
  const QImage back = decode(file);
  ASSERT_EQ(back.size(), rich.size());
  EXPECT_LE(largestChannelError(back, rich), 12);
  // The bound is 14400 bytes, a quarter of the 57600 that 24-bit pixels take. One byte per pixel
  // would already need 19200, so the runs have to save space too.
  EXPECT_LT(file.size(), 120 * 160 * 3 / 4);

  // The growth pictures keep 64 colours: a smaller file that still looks the same.
  const PalettedImage fewer = reduceTo256Colours(rich, 64);
  EXPECT_EQ(fewer.colours.size(), 64u);
  const QByteArray small = encodeRle8Bmp(fewer);
  // With a quarter of the colours, the error allowed per channel doubles from 12 to 24.
  EXPECT_LE(largestChannelError(decode(small), rich), 24);
  EXPECT_LT(small.size(), file.size() * 3 / 4);
}

TEST(PaletteBmp, HeaderSaysEightBitsWithRunLengthCompression) {
  const QByteArray file = encodeRle8Bmp(reduceTo256Colours(drawn(10, 10, [](QImage&) {})));
  // The file and info headers take 14 + 40 bytes; this also guards the indexing below.
  ASSERT_GE(file.size(), 54);
  EXPECT_TRUE(file.startsWith("BM"));
  EXPECT_EQ(static_cast<int>(file[28]), 8);  // bits per pixel
  EXPECT_EQ(static_cast<int>(file[30]), 1);  // 8-bit run-length compression
  // The size is stored low byte first: 1078 would be 54, then 4. The casts keep bytes above 127
  // from turning negative. Two bytes are enough for a picture this small.
  const auto size = static_cast<unsigned char>(file[2]) | static_cast<unsigned char>(file[3]) << 8;
  EXPECT_EQ(size, file.size());
}

}  // namespace
}  // namespace tamsel::assetgen
