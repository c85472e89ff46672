// Feeds the RTF reader seeded random input: mutated topics and plain random bytes.
// Usage: tamsel_rtf_fuzz [inputs] [seed] [seconds] [floor]: the run ends after that many
// inputs or seconds, whichever comes first, and fails if it tried fewer inputs than the
// floor (a tenth of them by default). A crash ends the run; a document that breaks the
// reader's promises (UTF-8 text, no empty runs, sizes in range) fails it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "fuzz_budget.h"
#include "shell/rtf_reader.h"

namespace {

const std::vector<std::string> kSeeds{
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Verdana;}{\f1 Arial;}}{\colortbl ;\red29\green67\blue29;)"
    R"(\red200\green0\blue0;}\viewkind4\uc1\pard\f0\fs20{\b\fs28 Watering}\par Water when the )"
    R"(soil is \i dry\i0 . {\cf2\ul Never} drown a seedling.\par\tab caf\'e9 \u8364? \{x\}\\ \line end\par})",
    R"({\rtf1{\*\generator x;}{\info{\title t}}\plain\b bold {\i{\ul deep}}\b0\cf1 c\emdash d\par})",
    "plain text with no rtf at all {\\b but some}",
};

constexpr char kSpecials[] = "{}\\'*;-0123456789 abfiuclpr\n";

std::string Mutate(std::string text, std::mt19937_64& random) {
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int edit = 0; edit < edits; ++edit) {
    const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    switch (random() % 5) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(random());
        break;
      case 1:
        text.insert(at, 1, kSpecials[random() % (sizeof kSpecials - 1)]);
        break;
      case 2:
        text.erase(at, random() % 16);
        break;
      case 3:
        text.insert(at, text.substr(random() % (text.size() + 1), random() % 64));
        break;
      default:
        text.resize(at);
    }
  }
  return text;
}

std::string RandomBytes(std::mt19937_64& random) {
  std::string text(random() % 512, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

bool ValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

bool KeepsItsPromises(const tamsel::StyledDocument& document) {
  for (const auto& paragraph : document.paragraphs)
    for (const auto& run : paragraph.runs)
      if (run.text.empty() || !ValidUtf8(run.text) || run.style.halfPoints < 2 ||
          run.style.halfPoints > 400)
        return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const auto seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 26ULL;
  std::mt19937_64 random(seed);
  const tamsel::fuzz::Budget budget(argc > 1 ? argv[1] : nullptr, argc > 3 ? argv[3] : nullptr,
                                    argc > 4 ? argv[4] : nullptr, 1000);
  long broken = 0, input = 0;
  for (; budget.More(input); ++input) {
    const std::string text =
        random() % 4 == 0 ? RandomBytes(random) : Mutate(kSeeds[random() % kSeeds.size()], random);
    if (!KeepsItsPromises(tamsel::ReadRtf(text))) {
      if (++broken == 1) std::fprintf(stderr, "broken by input %ld\n", input);
    }
  }
  std::printf("inputs %ld, seed %llu, crashes 0, broken documents %ld, %.1f s\n", input,
              static_cast<unsigned long long>(seed), broken, budget.Elapsed());
  const bool enough = budget.ReachedFloor(input);
  return broken == 0 && enough ? 0 : 1;
}
