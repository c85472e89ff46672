#pragma once
#include <QSoundEffect>
#include <map>
#include <memory>

#include "kernel/ports.h"

namespace tamsel {

// Sound effects play in the background; a file that is missing or cannot be
// played stays silent.
class QtSound final : public SoundPort {
 public:
  void PlayWav(const std::filesystem::path& file) override;

 private:
  // One loaded effect per file, so a sound played again starts at once.
  std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace tamsel
