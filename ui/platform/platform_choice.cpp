/*
 * Settles which Qt platform the program asks for and builds its argument list to match. A choice
 * made by the player is left alone; otherwise the X server is asked first, and a Wayland
 * compositor is looked for only if X does not let the game in.
 */
#include "platform/platform_choice.h"

#include <algorithm>

namespace tamsel {

namespace {

// A variable set to an empty text counts as unset.
bool Named(const char* value) { return value && *value; }

bool PlayerChose(const std::vector<std::string_view>& arguments, const char* chosenPlatform) {
  const bool named = std::ranges::any_of(arguments, [](std::string_view argument) {
    return argument == "-platform" || argument == "--platform";
  });
  return named || Named(chosenPlatform);
}

// Why X is not to be had, for the player.
std::string WhyNoX(const DesktopAtHand& desktop, XServerAnswer answer) {
  // Tested first, because an unnamed display arrives here with the answer Refused too.
  if (!Named(desktop.display)) return "DISPLAY names no X server";
  const std::string server = std::string("the X server of DISPLAY=") + desktop.display;
  if (answer == XServerAnswer::Refused) return server + " did not let the game in";
  return server + " did not answer within " + std::to_string(kXServerPatience.count()) + " s";
}

}  // namespace

bool AsksForX(const std::vector<std::string_view>& arguments, const char* chosenPlatform,
              const char* display) {
  return !PlayerChose(arguments, chosenPlatform) && Named(display);
}

QtArguments ArgumentsWithPlatform(int argc, char** argv, const DesktopAtHand& desktop) {
  QtArguments qt{{argv, argv + argc}, {}};
  // Skips the program's name; with argc 0 the range is empty instead of starting past its end.
  const std::vector<std::string_view> given(argv + std::min(argc, 1), argv + argc);
  // Static, since the returned list holds bare pointers to these texts after the call ends.
  static char option[] = "-platform";
  static char xThenWayland[] = "xcb;wayland";
  static char wayland[] = "wayland";
  if (PlayerChose(given, desktop.chosenPlatform)) {
    qt.arguments.push_back(nullptr);
    return qt;
  }
  // No X server named lets no one in.
  const XServerAnswer answer =
      Named(desktop.display) ? desktop.askXServer() : XServerAnswer::Refused;
  if (answer == XServerAnswer::LetIn) {
    // The closing null is part of the vector, so the argument count is its size less one.
    qt.arguments.insert(qt.arguments.end(), {option, xThenWayland, nullptr});
  } else if (desktop.waylandAtHand()) {
    qt.arguments.insert(qt.arguments.end(), {option, wayland, nullptr});
  } else {
    qt.arguments.clear();
    qt.noPlatform = "Tamsel needs an X server or a Wayland compositor to show its windows: " +
                    WhyNoX(desktop, answer) +
                    ", and no Wayland compositor is at hand (WAYLAND_DISPLAY).";
  }
  return qt;
}

}  // namespace tamsel
