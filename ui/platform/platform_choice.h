#pragma once
// Where an X server is at hand, a Wayland session's Xwayland too, the game is an X client:
// there the desktop keeps its windows in their three layers, which native Wayland gives a
// program no means to ask for. An X server that does not answer sends the game to Wayland,
// and with neither the game says so and ends, instead of waiting for ever or leaving the
// player Qt's own abort. A platform the player chose stands.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_check.h"

namespace tamsel {

// What the game's start-up finds of the desktop. The X server and the Wayland compositor
// are asked only where the choice depends on them, and each at most once.
struct DesktopAtHand {
  const char* chosenPlatform = nullptr;  // QT_QPA_PLATFORM
  const char* display = nullptr;         // DISPLAY
  std::function<XServerAnswer()> askXServer;
  std::function<bool()> waylandAtHand;
};

// Whether the game asks Qt for X: neither its arguments (-platform, --platform) nor
// QT_QPA_PLATFORM name a platform, and DISPLAY names an X server.
bool AsksForX(const std::vector<std::string_view>& arguments, const char* chosenPlatform,
              const char* display);

// The program's arguments for QApplication, null-terminated, and where no platform can be
// had, none and the one line that tells the player what the game needs.
struct QtArguments {
  std::vector<char*> arguments;
  std::string noPlatform;
};

// Adds "-platform" where the player chose none: X where its server lets the game in (with
// Wayland after it, where Qt goes should X fail it after all), else Wayland where a
// compositor is at hand; with neither, no arguments and the reason.
QtArguments ArgumentsWithPlatform(int argc, char** argv, const DesktopAtHand& desktop);

}  // namespace tamsel
