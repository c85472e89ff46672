/*
 * Works out the held title from the title marks, and checks a saved game's objectives, marks and
 * clock against its achievement count.
 */
#include "savegames/objective_lines.h"

#include "kernel/numbers.h"
#include "savegames/save_lines.h"

namespace tamsel {
namespace {

constexpr int kFirstObjectiveLine = 319;
constexpr int kFirstTitleLine = 326;
// Every title but the top one has a line.
constexpr int kTitleLines = kTitleCount - 1;
static_assert(kFirstObjectiveLine + kObjectiveCount == kFirstTitleLine);
static_assert(kFirstTitleLine + kTitleLines == kAchievementCountLine);

const std::string& Line(const std::vector<std::string>& plain, int number) {
  return plain[number - 1];
}

}  // namespace

int HeldTitle(const std::array<TitleColour, kTitleCount>& colours) {
  for (int title = kTitleLines - 1; title >= 0; --title)
    if (colours[title] == TitleColour::White) return title;
  return kTitleCount - 1;
}

bool ObjectiveLinesAgree(const std::vector<std::string>& plain) {
  int achieved = LeadingNumber(Line(plain, kClockLine)) >= kVeteranHours ? 1 : 0;
  for (int objective = 0; objective < kObjectiveCount; ++objective)
    achieved += Line(plain, kFirstObjectiveLine + objective) == "True";
  std::array<TitleColour, kTitleCount> colours{};
  for (int title = 0; title < kTitleLines; ++title)
    if (LeadingNumber(Line(plain, kFirstTitleLine + title)) == kWhite)
      colours[title] = TitleColour::White;
  const double count = LeadingNumber(Line(plain, kAchievementCountLine));
  // With 3 achieved and a count of 2, title 2 as the highest mark passes and title 3 fails; no
  // mark means title 8, which needs a count of at least 8.
  return count <= achieved && HeldTitle(colours) <= count;
}

}  // namespace tamsel
