#pragma once
// One game in play: the desktop's services, the source of chance, the folders,
// and every window. Rules take it as their first argument.
#include "kernel/folders.h"
#include "kernel/ports.h"
#include "kernel/random.h"
#include "kernel/timers.h"
#include "kernel/window_registry.h"

namespace tamsel {

struct Ports {
  SoundPort& sound;
  MusicPort& music;
  HttpPort& http;
  BrowserPort& browser;
  SystemMessagePort& systemMessage;
  TimerClock& clock;
};

class Game {
 public:
  Game(Ports ports, RandomSource& random, Folders folders)
      : ports(ports), random(random), folders(std::move(folders)), windows(*this, ports.clock) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Ports ports;
  RandomSource& random;
  Folders folders;
  WindowRegistry windows;
};

}  // namespace tamsel
