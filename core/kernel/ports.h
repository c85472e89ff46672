#pragma once
// What the game asks of the desktop it runs on. The Qt side implements these;
// tests use recording fakes.
#include <filesystem>
#include <functional>
#include <string>

namespace tamsel {

class SoundPort {
 public:
  virtual ~SoundPort() = default;
  // Starts a WAV file and returns at once; a missing file plays nothing.
  virtual void PlayWav(const std::filesystem::path& file) = 0;
};

enum class MusicState { Stopped, Playing, Paused };

// Volumes are in hundredths of a decibel: 0 is full volume, lower is quieter.
inline constexpr int kSilentVolume = -10000;
inline constexpr int kFullVolume = 0;

class MusicPort {
 public:
  virtual ~MusicPort() = default;
  // Loads a track and starts playing it; a track that cannot be played leaves
  // the port stopped.
  virtual void Open(const std::filesystem::path& file) = 0;
  // Resumes a paused track.
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  // Stopped also once a track has played to its end.
  virtual MusicState State() const = 0;
  virtual int Volume() const = 0;
  virtual void SetVolume(int hundredthsOfDecibel) = 0;  // kSilentVolume..kFullVolume
};

class HttpPort {
 public:
  using Reply = std::function<void(const std::string& body)>;
  virtual ~HttpPort() = default;
  // Asks for a text resource and returns at once. The reply comes later; an
  // error or a time-out replies with the empty text.
  virtual void Get(const std::string& url, Reply onReply) = 0;
};

class BrowserPort {
 public:
  virtual ~BrowserPort() = default;
  virtual void Open(const std::string& url) = 0;
};

class SystemMessagePort {
 public:
  virtual ~SystemMessagePort() = default;
  // The desktop's own message box, for the rare errors the game reports that way.
  virtual void Show(const std::string& text) = 0;
};

}  // namespace tamsel
