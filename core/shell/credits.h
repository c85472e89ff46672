#pragma once
// The credits window: a click anywhere on it closes it.
#include <array>

#include "kernel/window.h"

namespace tamsel {

struct CreditLine {
  const char* name;  // the label's design name
  int top;           // in pixels
  int height;
  bool bold;
  const char* text;
};

class Credits : public Window {
 public:
  using Window::Window;

  static constexpr std::array<CreditLine, 7> kLines{{
      {"Label2", 40, 16, true, "Game Designer:"},
      {"Label3", 56, 16, false, "The Tamsel team"},
      {"Label4", 88, 16, true, "Music Tracks"},
      {"Label5", 104, 16, false, "Composed and synthesised by the Tamsel team"},
      {"Label6", 136, 16, true, "With thanks to:"},
      {"Label7", 152, 105, false,
       "Everyone who played the early builds and sent in their notes, and the people behind "
       "the free tools the game is made with: GCC, CMake, Qt, GoogleTest and FFmpeg."},
      {"Label8", 262, 32, false, "Strain information: the Tamsel team's own growing notes."},
  }};

  // A click on the picture or on any of its seven texts.
  void Form_Click();
  void Form_DblClick() { Form_Click(); }
};

}  // namespace tamsel
