#pragma once
// "Buy Seeds Online": two advertisers' banners that open their sites. The window
// closes as soon as it loses the focus.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Banners : public Window {
 public:
  using Window::Window;

  static constexpr const char* kTitle = "Buy Seeds Online";
  static constexpr const char* kBanner1Site = "http://seeds.example.org/";
  static constexpr const char* kBanner2Site = "http://garden.example.org/";

  Picture banner1{"\\art\\banner1.bmp"};
  Picture banner2{"\\art\\banner2.bmp"};
  Picture Image1{"\\art\\close.bmp"};

  void banner1_Click();
  void banner2_Click();
  void Image1_Click();
  void Form_LostFocus() { Image1_Click(); }
};

}  // namespace tamsel
