#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace tamsel::assetgen {

// The output folder. Files are named the way the game names them ("\skin\images.bmp",
// "\12.wav") and land at the same relative path below the folder, case kept.
class AssetOut {
 public:
  explicit AssetOut(QString root);

  QString pathFor(const QString& gameName) const;
  // A BMP keeps at most maxColours colours: fewer colours mean a smaller palette and
  // longer runs, for the many small pictures whose shading needs no more.
  void picture(const QString& gameName, const QImage& image, int maxColours = 256);
  void sound(const QString& gameName, const std::vector<float>& samples, int sampleRate);
  // An icon of the desktop's theme ("icons/hicolor/..."): installed apart from the game's
  // files and never opened by the game, so not among its names.
  void themeIcon(const QString& path, const QImage& image);

  int written() const { return written_; }
  // What went wrong, one line each: a file not written, a caption that does not stand out.
  const QStringList& failures() const { return failures_; }
  // The game names of the pictures and sounds written, which the game checks for at start.
  const QStringList& gameNames() const { return gameNames_; }

 private:
  bool prepare(const QString& path);
  bool writePicture(const QString& gameName, const QImage& image, int maxColours);

  QString root_;
  int written_ = 0;
  QStringList failures_;
  QStringList gameNames_;
};

}  // namespace tamsel::assetgen
