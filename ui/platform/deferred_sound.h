#pragma once
#include <memory>

#include "kernel/ports.h"

namespace tamsel {

// The game's sound effects, silent until the media library has given its player, and for
// good where it has none.
class DeferredSound final : public SoundPort {
 public:
  void Attach(std::unique_ptr<SoundPort> player) { player_ = std::move(player); }
  void PlayWav(const std::filesystem::path& file) override {
    if (player_) player_->PlayWav(file);
  }

 private:
  std::unique_ptr<SoundPort> player_;
};

}  // namespace tamsel
