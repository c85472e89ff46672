#include "media/qt_sound.h"

#include <QUrl>

#include "platform/qt_paths.h"

namespace tamsel {

void QtSound::PlayWav(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return;
  auto& effect = effects_[file];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(ToQString(file)));
  }
  // While the file still loads, the effect starts as soon as it is ready.
  effect->play();
}

}  // namespace tamsel
