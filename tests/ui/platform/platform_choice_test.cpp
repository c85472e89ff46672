#include "platform/platform_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

// What the game finds at start-up, and what it tells Qt or the player.
struct Desktop {
  const char* name;
  std::vector<std::string_view> arguments;  // after the program's name
  const char* chosenPlatform;               // QT_QPA_PLATFORM
  const char* display;                      // DISPLAY
  XServerAnswer xServer;
  bool waylandAtHand;
  std::vector<std::string_view> added;  // to the arguments, where the game starts
  const char* says;                     // the player is told, where it cannot start
  int xServerAsked;
  int waylandAsked;
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

constexpr XServerAnswer kLetIn = XServerAnswer::LetIn;
constexpr XServerAnswer kRefused = XServerAnswer::Refused;
constexpr XServerAnswer kSilent = XServerAnswer::Silent;
const std::vector<std::string_view> kX = {"-platform", "xcb;wayland"};
const std::vector<std::string_view> kWayland = {"-platform", "wayland"};

// X where its server lets the game in, else Wayland where a compositor is at hand, else a
// line for the player; each asked only when the choice depends on it, and never where the
// player chose.
const Desktop kDesktops[] = {
    {"XLetsIn", {}, nullptr, ":0", kLetIn, true, kX, nullptr, 1, 0},
    {"XLetsInNoWayland", {"-style", "fusion"}, "", ":1", kLetIn, false, kX, nullptr, 1, 0},
    {"SilentXBesideWayland", {}, nullptr, ":0", kSilent, true, kWayland, nullptr, 1, 1},
    {"XRefusesBesideWayland", {}, nullptr, ":0", kRefused, true, kWayland, nullptr, 1, 1},
    {"WaylandAlone", {}, nullptr, nullptr, kLetIn, true, kWayland, nullptr, 0, 1},
    {"SilentXAlone", {}, nullptr, ":5", kSilent, false, {}, "=:5 did not answer within 3 s", 1, 1},
    {"RefusingXAlone", {}, nullptr, ":5", kRefused, false, {}, "=:5 did not let the game in", 1, 1},
    {"NoDisplay", {}, nullptr, nullptr, kLetIn, false, {}, "DISPLAY names no X server", 0, 1},
    {"EmptyDisplay", {}, nullptr, "", kLetIn, false, {}, "DISPLAY names no X server", 0, 1},
    {"ChoseBySetting", {}, "offscreen", ":0", kSilent, false, {}, nullptr, 0, 0},
    {"ChoseByArgument", {"-platform", "vnc"}, nullptr, nullptr, kSilent, false, {}, nullptr, 0, 0},
    {"ChoseByLongArgument", {"--platform", "xcb"}, nullptr, ":0", kSilent, true, {}, nullptr, 0, 0},
};

class PlatformArguments : public ::testing::TestWithParam<Desktop> {};

TEST_P(PlatformArguments, ThePlatformIsAddedOrThePlayerToldWhatTheGameNeeds) {
  const Desktop& desktop = GetParam();
  std::vector<std::string> given = {"tamsel"};
  given.insert(given.end(), desktop.arguments.begin(), desktop.arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : given) argv.push_back(argument.data());
  int xServerAsked = 0;
  int waylandAsked = 0;
  const QtArguments qt = ArgumentsWithPlatform(
      static_cast<int>(argv.size()), argv.data(),
      {desktop.chosenPlatform, desktop.display, [&] { return ++xServerAsked, desktop.xServer; },
       [&] { return ++waylandAsked, desktop.waylandAtHand; }});
  EXPECT_EQ(xServerAsked, desktop.xServerAsked);
  EXPECT_EQ(waylandAsked, desktop.waylandAsked);
  if (desktop.says) {
    EXPECT_TRUE(qt.arguments.empty());
    EXPECT_TRUE(qt.noPlatform.starts_with("Tamsel needs an X server or a Wayland compositor"))
        << qt.noPlatform;
    EXPECT_NE(qt.noPlatform.find(desktop.says), std::string::npos) << qt.noPlatform;
    return;
  }
  EXPECT_EQ(qt.noPlatform, "");
  std::vector<std::string_view> expected(given.begin(), given.end());
  expected.insert(expected.end(), desktop.added.begin(), desktop.added.end());
  ASSERT_EQ(qt.arguments.size(), expected.size() + 1);
  EXPECT_EQ(qt.arguments.back(), nullptr);
  EXPECT_EQ(std::vector<std::string_view>(qt.arguments.begin(), qt.arguments.end() - 1), expected);
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlatformArguments, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamsel
