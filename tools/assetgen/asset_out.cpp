/*
 * Writes generated pictures and sounds below one root folder and keeps the account of what
 * succeeded. Each write turns the game's name into a path, creates the folder and encodes by
 * suffix or as WAV. A success raises the count; a failure adds a line to a list instead of
 * stopping the run.
 */
#include "asset_out.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "caption_check.h"
#include "palette_bmp.h"
#include "wav_writer.h"

namespace tamsel::assetgen {
namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write counts as a failure too.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

AssetOut::AssetOut(QString root) : root_(std::move(root)) {}

QString AssetOut::pathFor(const QString& gameName) const {
  QString relative = gameName;
  relative.replace(u'\\', u'/');
  while (relative.startsWith(u'/')) relative.remove(0, 1);
  return root_ + u'/' + relative;
}

bool AssetOut::prepare(const QString& path) {
  // mkpath also succeeds when the folder already exists. A failure is noted here, so callers just
  // return.
  if (QDir().mkpath(QFileInfo(path).absolutePath())) return true;
  failures_ << QStringLiteral("could not write ") + path;
  return false;
}

void AssetOut::picture(const QString& gameName, const QImage& image, int maxColours) {
  if (writePicture(gameName, image, maxColours)) gameNames_ << gameName;
}

void AssetOut::themeIcon(const QString& path, const QImage& image) {
  // The result is dropped: the icon counts as written but its name is not listed.
  writePicture(path, image, 256);
}

bool AssetOut::writePicture(const QString& gameName, const QImage& image, int maxColours) {
  // Collected before anything can return early, so caption complaints are kept under this
  // picture's name even if the file fails.
  failures_ << takeShortCaptions(gameName);
  const QString path = pathFor(gameName);
  if (!prepare(path)) return false;
  // Lower case only for choosing the format; the file keeps its own case. maxColours matters for
  // BMP alone.
  const QString suffix = QFileInfo(path).suffix().toLower();
  bool ok = false;
  if (suffix == u"bmp")
    ok = writeFile(path, encodeRle8Bmp(reduceTo256Colours(image, maxColours)));
  else if (suffix == u"jpg")
    ok = image.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 90);
  else
    // Also for ".gif": Qt reads GIF but cannot write it. PNG data keeps the transparency,
    // and Qt's reader recognises the content whatever the file is called.
    ok = image.save(path, "PNG");
  if (ok)
    ++written_;
  else
    failures_ << QStringLiteral("could not write ") + path;
  return ok;
}

void AssetOut::sound(const QString& gameName, const std::vector<float>& samples, int sampleRate) {
  const QString path = pathFor(gameName);
  if (!prepare(path)) return;
  if (writeWav(path.toStdString(), samples, sampleRate)) {
    ++written_;
    gameNames_ << gameName;
  } else {
    failures_ << QStringLiteral("could not write ") + path;
  }
}

}  // namespace tamsel::assetgen
