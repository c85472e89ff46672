// Feeds the saved-game loader seeded damaged files: lines changed, dropped,
// repeated or swapped, bytes flipped, whole files of noise.
// Usage: tamsel_load_fuzz [inputs] [seed] [full load every n-th input] [seconds] [floor]:
// the run ends after that many inputs or seconds, whichever comes first, and fails if it
// tried fewer inputs than the floor (a tenth of them by default).
// Every input goes through the read-and-check that decides whether a file can be
// loaded; every n-th, and every one the check accepts, is also loaded into a game
// through the Load button, and one step follows an accepted load. An accepted file
// must save back, and the saved file load to the same game: the one in play moved
// on by the load's own twelve hours. A crash ends the run; a refused file that
// changed the game, a load that disagrees with the check, or a file that does not
// come back the same fails it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "fixed_game.h"
#include "fuzz_budget.h"
#include "held_files.h"
#include "kernel/file_port.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "savegames/save_lines.h"
#include "savegames/saved_game_reader.h"
#include "savegames/savingloading.h"
#include "savegames/scrambler.h"
#include "shell/loading.h"

namespace {

using Lines = std::vector<std::string>;

const std::vector<std::string> kOddValues{
    "",     " 2 ",  "-1",  "Yes", "true", " 101 ", "nan", "inf",  "1e5", " 99999999999 ",
    "0x10", " .5 ", "-.5", "end", "DUD",  "na",    "-0",  " 1 2 "};

std::string RandomText(std::mt19937_64& random, int printableFrom = 32) {
  std::string text(random() % 40, ' ');
  for (char& c : text) c = static_cast<char>(printableFrom + random() % (127 - printableFrom));
  return text;
}

std::string RandomBytes(std::mt19937_64& random) {
  std::string text(random() % 40, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

// A value the line's kind accepts.
std::string ValueOfKind(int number, std::mt19937_64& random) {
  switch (tamsel::KindOfLine(number)) {
    case tamsel::LineKind::Count:
      return random() % 2 ? " 1 " : " 0 ";
    case tamsel::LineKind::Flag:
      return random() % 2 ? "True" : "False";
    case tamsel::LineKind::Long: {
      // The titles' two colours, a slider's positions, or any 32-bit number.
      if (random() % 3 == 0) return random() % 2 ? " 16777215 " : "-2147483630 ";
      const auto value = random() % 2 ? static_cast<std::int32_t>(random() % 101)
                                      : static_cast<std::int32_t>(random());
      return (value < 0 ? "" : " ") + std::to_string(value) + " ";
    }
    case tamsel::LineKind::Single:
      return " " + std::to_string(random() % 101) + " ";
    case tamsel::LineKind::Text:
      break;
  }
  static const std::vector<std::string> texts{
      "0",     "1",     "2",    "3",   "8",   "12",   "-5",        "1,234.5",
      "12000", "Day 3", "Haze", "yes", "sim", "full", "Flowering", "Vegetating"};
  return random() % 2 ? texts[random() % texts.size()] : RandomText(random);
}

void EditLine(Lines& lines, std::mt19937_64& random) {
  if (lines.empty()) return;
  const std::size_t at = random() % lines.size();
  switch (random() % 8) {
    case 0:
    case 1:
      lines[at] = ValueOfKind(static_cast<int>(at) + 1, random);
      break;
    case 2:
      lines[at] = kOddValues[random() % kOddValues.size()];
      break;
    case 3:
      lines[at] = RandomText(random, 1);
      break;
    case 4:
      lines.erase(lines.begin() + static_cast<long>(at));
      break;
    case 5:
      lines.insert(lines.begin() + static_cast<long>(at), lines[random() % lines.size()]);
      break;
    case 6:
      std::swap(lines[at], lines[random() % lines.size()]);
      break;
    default:
      lines.resize(at);
  }
}

Lines Scrambled(const Lines& plain, std::mt19937_64& random) {
  Lines scrambled;
  for (const std::string& line : plain) {
    std::optional<std::string> shifted = tamsel::Encrypt(line, tamsel::kSaveKey, false);
    scrambled.push_back(shifted ? std::move(*shifted) : RandomBytes(random));
  }
  if (!scrambled.empty() && random() % 8 == 0) {
    std::string& line = scrambled[random() % scrambled.size()];
    if (!line.empty()) line[random() % line.size()] = static_cast<char>(random());
  }
  return scrambled;
}

// Lines that must agree with each other: the clock, the objectives achieved, the
// titles' marks and their count.
constexpr int kModeLine = 87;
const std::vector<int> kLinkedLines{77,  319, 320, 321, 322, 323, 324, 325, 326,
                                    327, 328, 329, 330, 331, 332, 333, 334};

Lines MakeInput(const Lines& plain, std::mt19937_64& random) {
  if (random() % 16 == 0) {
    Lines noise(random() % 460);
    for (std::string& line : noise) line = RandomBytes(random);
    return noise;
  }
  Lines lines = plain;
  // Half the games are simulations, which earn no titles.
  if (random() % 2) lines[kModeLine - 1] = "sim";
  // Most edits keep the shape, so the interesting files get past the check.
  const int edits = 1 + static_cast<int>(random() % 6);
  for (int edit = 0; edit < edits; ++edit) {
    if (random() % 4 == 0)
      EditLine(lines, random);
    else if (!lines.empty()) {
      std::size_t at = random() % std::min<std::size_t>(lines.size(), 446);
      // An earlier edit may have cut the file short of the linked lines.
      const std::size_t linked = kLinkedLines[random() % kLinkedLines.size()] - 1;
      if (random() % 3 == 0 && linked < lines.size()) at = linked;
      lines[at] = random() % 3 ? ValueOfKind(static_cast<int>(at) + 1, random)
                               : kOddValues[random() % kOddValues.size()];
    }
  }
  return Scrambled(lines, random);
}

bool CheckedLinesKeepTheirShape(const std::optional<Lines>& plain) {
  return !plain || (plain->size() == tamsel::kSavedGameLines && (*plain)[446] == "end");
}

struct FuzzGame {
  explicit FuzzGame(const std::filesystem::path& dir) : dir(dir) {
    t.game.folders = tamsel::Folders(t.desktop.assets, dir);
    tamsel::testing::SetUpFixedGame(t.game);
    window().newgamet = "Fuzz";
    window().save_Click();
  }
  tamsel::Savingloading& window() {
    tamsel::Savingloading& w = t.game.windows.Get<tamsel::Savingloading>();
    w.save.enabled = true;
    return w;
  }
  // False when the load broke its promises.
  bool Load(const Lines& scrambled) {
    tamsel::testing::ReplaceHeld(tamsel::DiskFiles(), dir / "Fuzz.txt", scrambled);
    const bool loadable = tamsel::ReadSavedGame(dir / "Fuzz.txt").has_value();
    // A game over leaves windows discarded, and the first look re-creates them
    // with their load rules; the load is judged against the settled game.
    tamsel::BuildSaveLines(t.game);
    const Lines before = tamsel::BuildSaveLines(t.game);
    tamsel::Savingloading& w = window();
    w.Show();
    w.gamelist.SelectText("Fuzz");
    w.load_Click();
    const bool refused = t.game.windows.Get<tamsel::Savingloading>().Visible();
    bool kept = refused != loadable;
    if (!kept) std::fprintf(stderr, "the check said %d, the load refused %d\n", loadable, refused);
    if (refused) {
      const Lines after = tamsel::BuildSaveLines(t.game);
      for (std::size_t line = 0; line < after.size(); ++line)
        if (after[line] != before[line]) {
          std::fprintf(stderr, "a refused load changed line %zu: '%s' -> '%s'\n", line + 1,
                       before[line].c_str(), after[line].c_str());
          kept = false;
        }
    } else {
      kept = SavesBackTheSame() && kept;
      // The player clicks the load's box away; the main window's focus then runs the owed step.
      t.game.windows.Get<tamsel::Imsgbox>().Form_Click();
      t.game.windows.Get<tamsel::Main1>().Form_GotFocus();
    }
    t.game.windows.CollectDiscarded();
    ++(refused ? refusedLoads : acceptedLoads);
    return kept;
  }

  // Saves the loaded game, then compares the game that file loads to with the
  // game in play moved on as a load moves it.
  bool SavesBackTheSame() {
    window().save_Click();
    const Lines saved = tamsel::ReadFileLines(dir / "Fuzz.txt");
    if (!tamsel::UnscrambleSavedGame(saved)) {
      std::fprintf(stderr, "an accepted file did not save back: %s\n", Message().c_str());
      return false;
    }
    t.game.windows.Get<tamsel::Main1>().commandcall = "setdays";
    const Lines movedOn = tamsel::BuildSaveLines(t.game);
    tamsel::testing::ReplaceHeld(tamsel::DiskFiles(), dir / "Fuzz.txt", saved);
    tamsel::Savingloading& w = window();
    w.Show();
    w.gamelist.SelectText("Fuzz");
    w.load_Click();
    if (t.game.windows.Get<tamsel::Savingloading>().Visible()) {
      std::fprintf(stderr, "the saved file was refused: %s\n", Message().c_str());
      return false;
    }
    const Lines again = tamsel::BuildSaveLines(t.game);
    for (std::size_t line = 0; line < again.size(); ++line)
      if (again[line] != movedOn[line]) {
        std::fprintf(stderr, "saved back, line %zu came back as '%s', not '%s'\n", line + 1,
                     again[line].c_str(), movedOn[line].c_str());
        return false;
      }
    ++savedBack;
    return true;
  }
  std::string Message() { return t.game.windows.Get<tamsel::Omsgbox>().otext.caption; }

  tamsel::testing::SeededTestGame t;
  std::filesystem::path dir;
  long acceptedLoads = 0, refusedLoads = 0, savedBack = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const auto seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 28ULL;
  const long every = argc > 3 ? std::max(1L, std::atol(argv[3])) : 50;
  std::mt19937_64 random(seed);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tamsel_load_fuzz_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  FuzzGame fuzz(dir);
  Lines plain;
  for (const std::string& line : tamsel::ReadFileLines(dir / "Fuzz.txt"))
    plain.push_back(tamsel::Encrypt(line, tamsel::kSaveKey, true).value());

  const tamsel::fuzz::Budget budget(argc > 1 ? argv[1] : nullptr, argc > 4 ? argv[4] : nullptr,
                                    argc > 5 ? argv[5] : nullptr, 1000);
  long broken = 0, accepted = 0, input = 0;
  for (; budget.More(input); ++input) {
    const Lines scrambled = MakeInput(plain, random);
    const std::optional<Lines> checked = tamsel::UnscrambleSavedGame(scrambled);
    accepted += checked.has_value();
    bool kept = CheckedLinesKeepTheirShape(checked);
    if (checked || input % every == 0) kept = fuzz.Load(scrambled) && kept;
    if (!kept && ++broken == 1) std::fprintf(stderr, "broken by input %ld\n", input);
  }
  std::filesystem::remove_all(dir);
  std::printf(
      "inputs %ld (accepted by the check %ld), seed %llu, full loads %ld (accepted %ld, refused "
      "%ld), saved back and loaded the same %ld, crashes 0, broken %ld, %.1f s\n",
      input, accepted, static_cast<unsigned long long>(seed),
      fuzz.acceptedLoads + fuzz.refusedLoads, fuzz.acceptedLoads, fuzz.refusedLoads, fuzz.savedBack,
      broken, budget.Elapsed());
  const bool enough = budget.ReachedFloor(input);
  return broken == 0 && enough ? 0 : 1;
}
