#pragma once
// One game in play: the desktop's services, the source of chance, the folders,
// and every window. Rules take it as their first argument.
#include <functional>
#include <string_view>

#include "kernel/file_port.h"
#include "kernel/folder_port.h"
#include "kernel/folders.h"
#include "kernel/ports.h"
#include "kernel/random.h"
#include "kernel/timers.h"
#include "kernel/window_registry.h"
#include "mainwindow/dialog_focus.h"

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
      : ports(ports), random(random), folders(std::move(folders)), windows(*this, ports.clock) {
    windows.SetFrontRule([this] { return MessageInFront(windows); });
    windows.SetWaitingRule([this] { ReturnWaitingMessages(*this); });
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Ports ports;
  RandomSource& random;
  Folders folders;
  WindowRegistry windows;
  // Where the player's files are written; tests put a failing one in.
  FilePort* files = &DiskFiles();
  // The drives and folders the music player browses; tests put a made-up tree in.
  FolderPort* folderBrowser = &DiskFolders();
  // A game has started (new or loaded) since the program began or the last game
  // over; until then the main window's focus asks for a new game.
  bool gameStarted = false;
  // The lender has ended the game: the menu bar's File, View, Music, Settings and
  // Help menus stay disabled until the next game rebuilds the menu bar.
  bool loanGameOver = false;
  // The player has been told that the data folder takes no lock; once is enough.
  bool toldFolderUnguarded = false;
  // Told the name of each rule of the step just before it runs, when set.
  std::function<void(std::string_view rule)> ruleTrace;
};

}  // namespace tamsel
