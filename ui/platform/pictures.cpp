/*
 * Loads pictures through Qt's application-wide pixmap cache, keyed by file path.
 */
#include "platform/pictures.h"

#include <QPixmapCache>

#include "platform/qt_paths.h"

namespace tamsel {

QPixmap LoadPicture(const Folders& folders, std::string_view name) {
  const std::filesystem::path file = folders.Asset(name);
  const QString key = ToQString(file);
  QPixmap cached;
  if (QPixmapCache::find(key, &cached)) return cached;
  std::error_code ignored;
  // A missing file is not cached, so the next call looks for it again.
  if (!std::filesystem::is_regular_file(file, ignored)) return {};
  const QPixmap picture(key);
  QPixmapCache::insert(key, picture);
  return picture;
}

}  // namespace tamsel
