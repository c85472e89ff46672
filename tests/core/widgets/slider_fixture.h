#pragma once
// Sliders as the game's windows place them, and a log of the events they raise.
#include <string>
#include <vector>

#include "widgets/uc_slider.h"

namespace tamsel::testing {

struct SliderLog {
  std::vector<std::string> events;
  int redraws = 0;

  void Attach(ucSlider& slider) {
    slider.Click = [this] { events.push_back("Click"); };
    slider.ArrivedFirst = [this] { events.push_back("ArrivedFirst"); };
    slider.ArrivedLast = [this] { events.push_back("ArrivedLast"); };
    slider.Change = [this] { events.push_back("Change"); };
    slider.MouseDown = [this](std::int16_t& shift) {
      events.push_back("MouseDown " + std::to_string(shift));
    };
    slider.MouseUp = [this](std::int16_t& shift) {
      events.push_back("MouseUp " + std::to_string(shift));
    };
    slider.OnRedraw = [this] { ++redraws; };
  }
  void Clear() {
    events.clear();
    redraws = 0;
  }
};

// A lamp-distance slider: vertical 0..10, a 20 x 13 knob over a 23 x 109 rail
// picture, so 23 x 113 pixels with 100 pixels of travel.
inline DesignSettings LampDistanceDesign() {
  DesignSettings design;
  design.Store("BackColor", std::int64_t{0});
  design.Store("RailStyle", std::int64_t{ucSlider::kPictureRail});
  design.Store("SliderIcon", ControlPicture{"knob_vertical", 20, 13});
  design.Store("RailPicture", ControlPicture{"rail_vertical", 23, 109});
  return design;
}

// A horizontal 0..20 slider: a 16 x 14 knob over a 120 x 14 rail picture.
inline DesignSettings NutrientDesign() {
  DesignSettings design;
  design.Store("Orientation", std::int64_t{ucSlider::kHorizontal});
  design.Store("RailStyle", std::int64_t{ucSlider::kPictureRail});
  design.Store("Max", std::int64_t{20});
  design.Store("SliderIcon", ControlPicture{"knob", 16, 14});
  design.Store("RailPicture", ControlPicture{"rail", 120, 14});
  return design;
}

// A placed slider, laid out by its window and logging its events.
struct PlacedSlider {
  explicit PlacedSlider(const DesignSettings& design, int width = 0, int height = 0) {
    slider.ReadProperties(design);
    log.Attach(slider);
    slider.Resize(width, height);
    log.Clear();
  }
  ucSlider slider;
  SliderLog log;
};

}  // namespace tamsel::testing
