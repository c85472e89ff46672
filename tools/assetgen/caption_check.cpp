#include "caption_check.h"

#include <vector>

#include "kernel/contrast.h"

namespace tamsel::assetgen {
namespace {

struct ShortCaption {
  QString text;
  double contrast;
  double least;
};

// The generator draws one picture at a time, so the captions measured since the last
// picture was written are those of the picture being drawn.
std::vector<ShortCaption>& shortCaptions() {
  static std::vector<ShortCaption> pending;
  return pending;
}

Rgb rgbOf(QRgb pixel) { return {qRed(pixel), qGreen(pixel), qBlue(pixel)}; }

// How far the caption stands out; 1, failing it, when it changed no pixel or was not
// drawn into a picture at all.
double standOut(const QImage& before, const QImage& after) {
  std::vector<double> contrasts;
  if (!before.isNull() && before.size() == after.size())
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before.pixel(x, y))
          contrasts.push_back(ContrastRatio(rgbOf(after.pixel(x, y)), rgbOf(before.pixel(x, y))));
  return StandOut(std::move(contrasts));
}

}  // namespace

void checkCaption(const QString& text, const QImage& before, const QImage& after, double least) {
  const double contrast = standOut(before, after);
  if (contrast < least) shortCaptions().push_back({text, contrast, least});
}

QStringList takeShortCaptions(const QString& picture) {
  QStringList told;
  for (const ShortCaption& caption : shortCaptions())
    told << QStringLiteral("%1: the caption \"%2\" stands out %3 : 1, it needs %4 : 1")
                .arg(picture, caption.text, QString::number(caption.contrast, 'f', 2),
                     QString::number(caption.least, 'f', 1));
  shortCaptions().clear();
  return told;
}

}  // namespace tamsel::assetgen
