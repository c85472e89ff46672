#include "platform/platform_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace tamsel {
namespace {

struct Start {
  const char* name;
  std::vector<std::string_view> arguments;  // after the program's name
  const char* chosenPlatform;               // QT_QPA_PLATFORM
  const char* display;                      // DISPLAY
  bool asksForX;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

// The game goes to X wherever an X server is named, unless the player named a platform.
const Start kStarts[] = {
    {"WaylandSessionWithXwayland", {}, nullptr, ":0", true},
    {"XSession", {"-style", "fusion"}, "", ":1", true},
    {"WaylandAlone", {}, nullptr, nullptr, false},
    {"EmptyDisplay", {}, nullptr, "", false},
    {"PlayerChoseWaylandBySetting", {}, "wayland", ":0", false},
    {"PlayerChoseXBySetting", {}, "xcb", ":0", false},
    {"PlayerChoseByArgument", {"-platform", "wayland"}, nullptr, ":0", false},
    {"PlayerChoseByLongArgument", {"--platform", "wayland"}, nullptr, ":0", false},
};

class PlatformChoice : public ::testing::TestWithParam<Start> {};

TEST_P(PlatformChoice, AsksForXOnlyWhereAnXServerIsNamedAndThePlayerChoseNothing) {
  const Start& start = GetParam();
  EXPECT_EQ(AsksForX(start.arguments, start.chosenPlatform, start.display), start.asksForX);
}

INSTANTIATE_TEST_SUITE_P(Starts, PlatformChoice, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamsel
