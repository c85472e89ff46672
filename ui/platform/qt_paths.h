#pragma once
// File names cross between the core's std::filesystem and Qt in the local
// 8-bit encoding, so names that are not UTF-8 still reach the same file.
#include <QString>
#include <filesystem>

namespace tamsel {

QString ToQString(const std::filesystem::path& path);
std::filesystem::path ToPath(const QString& path);

}  // namespace tamsel
