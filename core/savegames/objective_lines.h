#pragma once
// The lines of a saved game that hold the objectives, the titles' marks and the
// count of achievements must agree as play leaves them: play only ever adds to
// the achievements, counts them now and then, and marks the title the count
// earned. A file where they disagree would come back as another game at each load.
#include <array>
#include <string>
#include <vector>

#include "economy/objectives.h"

namespace tamsel {

// The title held: the highest marked of those the file carries, or the top title,
// whose mark it does not carry, when none of them is marked.
int HeldTitle(const std::array<TitleColour, kTitleCount>& colours);

// Whether the count of achievements is no more than the objectives achieved and
// the game's hours give, and the title held no higher than that count.
bool ObjectiveLinesAgree(const std::vector<std::string>& plain);

// The line of the game's clock in hours.
inline constexpr int kClockLine = 77;
// The line of the count, which the message of a disagreement names.
inline constexpr int kAchievementCountLine = 334;

}  // namespace tamsel
