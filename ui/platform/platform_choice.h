#pragma once
// Where an X server is at hand, a Wayland session's Xwayland too, the game is an X client:
// there the desktop keeps its windows in their three layers, which native Wayland gives a
// program no means to ask for. A platform the player chose stands.
#include <string_view>
#include <vector>

namespace tamsel {

// Whether the game asks Qt for X: neither its arguments (-platform, --platform) nor
// QT_QPA_PLATFORM name a platform, and DISPLAY names an X server.
bool AsksForX(const std::vector<std::string_view>& arguments, const char* chosenPlatform,
              const char* display);

// The program's arguments for QApplication, null-terminated: "-platform" added where
// AsksForX, with Wayland after X, where Qt goes when that X server does not answer.
std::vector<char*> ArgumentsWithPlatform(int argc, char** argv);

}  // namespace tamsel
