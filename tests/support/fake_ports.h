#pragma once
// Recording stand-ins for the desktop's services, and a game built on them.
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "mainwindow/main1.h"
#include "mainwindow/newgame.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel::testing {

struct RecordingSound final : SoundPort {
  std::vector<std::filesystem::path> played;
  void PlayWav(const std::filesystem::path& file) override { played.push_back(file); }
};

struct RecordingMusic final : MusicPort {
  std::vector<std::string> calls;
  std::filesystem::path opened;
  MusicState state = MusicState::Stopped;
  int volume = -1000;  // what the player reads as its base volume at its load
  // Opening starts the track; a test ends it by setting the state to Stopped.
  void Open(const std::filesystem::path& file) override {
    opened = file;
    state = MusicState::Playing;
    calls.push_back("open " + file.string());
  }
  void Play() override { state = MusicState::Playing, calls.push_back("play"); }
  void Pause() override { state = MusicState::Paused, calls.push_back("pause"); }
  void Stop() override { state = MusicState::Stopped, calls.push_back("stop"); }
  MusicState State() const override { return state; }
  int Volume() const override { return volume; }
  void SetVolume(int hundredthsOfDecibel) override { volume = hundredthsOfDecibel; }
};

// Keeps the requests; a test answers them when it wants to.
struct RecordingHttp final : HttpPort {
  std::deque<std::pair<std::string, Reply>> pending;
  void Get(const std::string& url, Reply onReply) override {
    pending.emplace_back(url, std::move(onReply));
  }
  void Answer(const std::string& body) {
    auto [url, reply] = std::move(pending.front());
    pending.pop_front();
    reply(body);
  }
};

struct RecordingBrowser final : BrowserPort {
  std::vector<std::string> opened;
  void Open(const std::string& url) override { opened.push_back(url); }
};

struct RecordingSystemMessage final : SystemMessagePort {
  std::vector<std::string> shown;
  void Show(const std::string& text) override { shown.push_back(text); }
};

// A made-up tree of drives, folders and files; folders are listed in the order added.
struct FakeFolders final : FolderPort {
  std::vector<std::filesystem::path> drives;
  std::set<std::filesystem::path> notReady;
  std::map<std::filesystem::path, std::vector<std::string>> files, subfolders;

  std::vector<std::filesystem::path> Drives() override { return drives; }
  bool IsReady(const std::filesystem::path& drive) override { return !notReady.contains(drive); }
  std::vector<FolderEntry> Files(const std::filesystem::path& folder) override {
    return Entries(folder, files);
  }
  std::vector<FolderEntry> Subfolders(const std::filesystem::path& folder) override {
    return Entries(folder, subfolders);
  }
  std::optional<std::filesystem::path> Parent(const std::filesystem::path& folder) override {
    for (const auto& drive : drives)
      if (folder == drive) return std::nullopt;
    return folder.parent_path();
  }

 private:
  static std::vector<FolderEntry> Entries(
      const std::filesystem::path& folder,
      const std::map<std::filesystem::path, std::vector<std::string>>& names) {
    std::vector<FolderEntry> entries;
    if (const auto found = names.find(folder); found != names.end())
      for (const std::string& name : found->second) entries.push_back({name, folder / name});
    return entries;
  }
};

// Everything a game needs, with scripted chance and a virtual clock.
struct FakeDesktop {
  RecordingSound sound;
  RecordingMusic music;
  RecordingHttp http;
  RecordingBrowser browser;
  RecordingSystemMessage systemMessage;
  VirtualClock clock;
  ScriptedRandom random;
  std::filesystem::path assets = "/nonexistent/assets";
  std::filesystem::path data = "/nonexistent/data";

  Ports ports() { return {sound, music, http, browser, systemMessage, clock}; }
};

// A fresh game over a fake desktop; draws are scripted with desktop.random.Push().
struct TestGame {
  // Every load of the main window drifts the prices. The game starts with the main
  // window loaded on plain prices and steady draws, so the prices stand unchanged
  // and the draws a test scripts are its own.
  TestGame() {
    for (int index = 0; index < kStockStrainCount; ++index)
      game.windows.Get<Data>().strain[index] = "5.70";
    PushSteadyDrift();
    game.windows.Get<Main1>();
  }
  // The draws of one price drift that leaves plain prices where they are: each
  // rise of 0.25 is taken back by a fall of 0.25. A test that loads the main
  // window again pushes these first.
  void PushSteadyDrift() {
    for (int index = 0; index < kStockStrainCount; ++index) desktop.random.Push({0.5, 0.5});
  }
  // A fresh load of the main window, as a new game or a loaded game makes it.
  Main1& ReloadMainWindow() {
    game.windows.Discard<Main1>();
    PushSteadyDrift();
    return game.windows.Get<Main1>();
  }

  FakeDesktop desktop;
  Game game{desktop.ports(), desktop.random, Folders(desktop.assets, desktop.data)};
  // As in the game, the new-game dialog exists before the main window first loads,
  // so the main window's new-game prompt does not drop a store a test has set up.
  Newgame& newgame = game.windows.Get<Newgame>();
};

// What the ordinary box was told last: the text it shows, or the last of those
// that wait behind it. A test that acts again before the player has read the box
// checks what its latest action said.
inline std::string LastOrdinaryText(Game& game) {
  const Omsgbox& box = game.windows.Get<Omsgbox>();
  return box.waitingTexts.empty() ? box.otext.caption.get() : box.waitingTexts.back();
}

// A fresh game whose chance is real but repeatable, for tests that drive whole
// steps without scripting every draw.
struct SeededTestGame {
  FakeDesktop desktop;
  SeededRandom random{20261212};
  Game game{desktop.ports(), random, Folders(desktop.assets, desktop.data)};
  Newgame& newgame = game.windows.Get<Newgame>();  // as in TestGame
};

}  // namespace tamsel::testing
