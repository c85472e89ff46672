#include "platform/pictures.h"

#include "platform/qt_paths.h"

namespace tamsel {

QPixmap LoadPicture(const Folders& folders, std::string_view name) {
  const std::filesystem::path file = folders.Asset(name);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return {};
  return QPixmap(ToQString(file));
}

}  // namespace tamsel
