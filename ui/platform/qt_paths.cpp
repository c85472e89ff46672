/*
 * Carries file names between Qt and std::filesystem as bytes; native() is a narrow string only on
 * POSIX.
 */
#include "platform/qt_paths.h"

#include <QFile>

namespace tamsel {

QString ToQString(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

std::filesystem::path ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tamsel
