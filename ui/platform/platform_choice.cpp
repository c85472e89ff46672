#include "platform/platform_choice.h"

#include <algorithm>
#include <cstdlib>

namespace tamsel {

bool AsksForX(const std::vector<std::string_view>& arguments, const char* chosenPlatform,
              const char* display) {
  const bool named = std::ranges::any_of(arguments, [](std::string_view argument) {
    return argument == "-platform" || argument == "--platform";
  });
  return !named && !(chosenPlatform && *chosenPlatform) && display && *display;
}

std::vector<char*> ArgumentsWithPlatform(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  const std::vector<std::string_view> given(argv + std::min(argc, 1), argv + argc);
  if (AsksForX(given, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"))) {
    static char option[] = "-platform";
    static char platforms[] = "xcb;wayland";
    arguments.insert(arguments.end(), {option, platforms});
  }
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace tamsel
