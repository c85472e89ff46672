#pragma once
// The seed stock: ten rows of seeds, one strain each, the row chosen for
// germination, and a count of the empty plant slots. Closing only hides it,
// so the stock lasts as long as the window is loaded.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

inline constexpr int kSeedRows = 10;

class Seedstock : public Window {
 public:
  using Window::Window;
  void Form_Load() override;

  static constexpr const char* kCaption = "Seeds";

  Text available{"0"};  // the free plant slots at the last count
  std::array<Text, kSeedRows> strain{};
  std::array<Text, kSeedRows> quantity{Text("0"), Text("0"), Text("0"), Text("0"), Text("0"),
                                       Text("0"), Text("0"), Text("0"), Text("0"), Text("0")};
  // A row's choice button: enabled while the row holds seeds, on while it is chosen.
  std::array<CheckBox, kSeedRows> check{
      CheckBox(false), CheckBox(false), CheckBox(false), CheckBox(false), CheckBox(false),
      CheckBox(false), CheckBox(false), CheckBox(false), CheckBox(false), CheckBox(false)};
  // The pressed pictures of Buy, Germinate and Close.
  Picture buy{"", false};
  Picture germover{"", false};
  Picture closeb{"", false};
  Picture crossoff{"art/close.bmp"};

  // The choice buttons are one group: choosing a row switches the others off.
  void check_Click(int row);
  void buyclick_MouseDown();
  void buyclick_MouseUp();
  void buyclick_Click();
  void germclick_MouseDown();
  void germclick_MouseUp();
  void close_MouseDown();
  void close_MouseUp();
  void close_Click();
  void crossoff_Click();

  // Recounts the plant slots that hold no strain.
  void CountFreePlantSpaces();
  // The first chosen row, or -1.
  int ChosenRow() const;
};

// Empties a row: no strain, no seeds, neither selectable nor chosen.
void EmptySeedRow(Seedstock& stock, int row);

}  // namespace tamsel
