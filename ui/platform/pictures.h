#pragma once
#include <QPixmap>
#include <string_view>

#include "kernel/folders.h"

namespace tamsel {

// A picture by its game name, such as "\skin\images.bmp". A file that is
// missing or unreadable gives an empty picture. Pictures read once are kept.
QPixmap LoadPicture(const Folders& folders, std::string_view name);

}  // namespace tamsel
