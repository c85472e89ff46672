#pragma once
// A game whose data folder is a fresh folder of its own, and readers for the
// files a save leaves there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "held_files.h"
#include "kernel/file_port.h"
#include "mainwindow/omsgbox.h"
#include "savegames/savingloading.h"
#include "savegames/scrambler.h"

namespace tamsel::testing {

inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

// The lines of a saved game as the player's game held them.
inline std::vector<std::string> PlainLines(const std::filesystem::path& file) {
  std::vector<std::string> plain;
  for (const std::string& line : ReadFileLines(file))
    plain.push_back(Encrypt(line, kSaveKey, true).value_or("<cannot unscramble>"));
  return plain;
}

// A game whose data folder is its own, over scripted chance (TestGame) or
// repeatable chance for tests that run whole steps (SeededTestGame).
template <class G>
class SaveTestOf : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests
    dir = std::filesystem::temp_directory_path() /
          ("tamsel_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    t.game.folders = Folders(t.desktop.assets, dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The window as File > Save Game shows it.
  Savingloading& window() {
    Savingloading& w = t.game.windows.template Get<Savingloading>();
    w.save.enabled = true;
    return w;
  }
  void SaveAs(const std::string& title) {
    window().newgamet = title;
    window().save_Click();
  }
  // The list file as another run left it; the window reads it at its next load.
  void WriteList(const std::vector<std::string>& slots) {
    std::filesystem::create_directories(dir);
    std::ofstream list(file("tg.txt"), std::ios::binary);
    for (const std::string& slot : slots) list << slot << "\r\n";
    list.close();
    t.game.windows.template Discard<Savingloading>();
  }
  std::string message() { return LastOrdinaryText(t.game); }
  std::filesystem::path file(const std::string& name) const { return dir / name; }

  G t;
  std::filesystem::path dir;
};

using SaveTest = SaveTestOf<TestGame>;

}  // namespace tamsel::testing
