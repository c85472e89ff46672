#pragma once
// The drawn slider: a knob picture dragged along a rail to choose a whole number
// between Min and Max. Horizontal sliders have Min at the left, vertical ones at
// the bottom. Everything here is in pixels of the control's surface; the UI only
// paints what this says and passes the pointer in.
#include <cstdint>
#include <functional>
#include <optional>

#include "widgets/colour_value.h"
#include "widgets/control_picture.h"
#include "widgets/design_settings.h"

namespace tamsel {

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
  int x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

class ucSlider {
 public:
  static constexpr std::int32_t kHorizontal = 0;
  static constexpr std::int32_t kVertical = 1;
  // Rail styles 0..4 draw a groove with an edge; this one draws the rail picture.
  static constexpr std::int32_t kPictureRail = 99;
  // The mouse buttons and the Shift (1), Ctrl (2) and Alt (4) state as reported.
  static constexpr int kLeftButton = 1;
  static constexpr int kRightButton = 2;
  static constexpr int kMiddleButton = 4;
  // The knob of a newly placed control: a silver button the UI draws itself.
  static constexpr const char* kDefaultKnobName = "(default knob)";
  static ControlPicture DefaultKnob() { return {kDefaultKnobName, 16, 16}; }

  // A newly placed control; a window's placed sliders then read their design.
  ucSlider();

  // Events raised to the window that places the control.
  std::function<void()> Click;
  std::function<void()> ArrivedFirst;
  std::function<void()> ArrivedLast;
  std::function<void()> Change;
  std::function<void(std::int16_t& shift)> MouseDown;
  std::function<void(std::int16_t& shift)> MouseUp;

  // What the surface that shows the control is told: paint again, take the size
  // the layout chose, show another pointer.
  std::function<void()> OnRedraw;
  std::function<void()> OnResize;
  std::function<void()> OnPointer;

  // Properties. A setter that returns false refused an invalid value and
  // changed nothing.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  std::uint32_t Backcolor() const { return backColor_; }
  void SetBackcolor(std::uint32_t colour);
  std::int16_t MousePointer() const { return mousePointer_; }
  bool SetMousePointer(std::int64_t pointer);
  const ControlPicture& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(ControlPicture icon);
  std::int32_t Max() const { return max_; }
  bool SetMax(std::int32_t max);
  std::int32_t Min() const { return min_; }
  bool SetMin(std::int32_t min);
  std::int32_t Value() const { return value_; }
  bool SetValue(std::int32_t value);
  std::int32_t Orientation() const { return orientation_; }
  void SetOrientation(std::int32_t orientation);
  std::int32_t RailStyle() const { return railStyle_; }
  void SetRailStyle(std::int32_t style);
  const ControlPicture& SliderIcon() const { return knob_; }
  void SetSliderIcon(ControlPicture knob);
  const ControlPicture& RailPicture() const { return rail_; }
  void SetRailPicture(ControlPicture rail);
  bool ShowValueTip() const { return showValueTip_; }
  void SetShowValueTip(bool show) { showValueTip_ = show; }

  // The settings as the placing window keeps them with its design.
  void ReadProperties(const DesignSettings& design);
  void WriteProperties(DesignSettings& design) const;

  // The placing window sizes the surface; the layout may choose another size.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The pointer over the surface, in its pixels. The surface keeps the pointer
  // from a press to its release, also outside itself.
  void PointerDown(int button, std::int16_t shift, double x, double y);
  void PointerMove(double x, double y);
  void PointerUp(int button, std::int16_t shift, double x, double y);
  bool Dragging() const { return dragging_; }

  // The value the knob's position stands for, the knob snapped to it; nothing
  // when there is no travel or no range to derive one from.
  std::optional<std::int32_t> KnobPositionToValue();
  void ResetKnobPosition();

  // What to paint, back to front: the back colour, the rail picture where it
  // goes (or the groove's edge, 0 for none, on RailRect), then the knob.
  double KnobLeft() const { return left_; }
  double KnobTop() const { return top_; }
  PixelRect RailRect() const { return railRect_; }
  std::optional<PixelPoint> RailPicturePlace() const;
  int RailEdge() const;

 private:
  bool Horizontal() const { return orientation_ == kHorizontal; }
  bool Vertical() const { return orientation_ == kVertical; }
  int TravelX() const { return width_ - knob_.width; }
  int TravelY() const { return height_ - knob_.height; }
  std::optional<double> LeftOf(std::int64_t value) const;
  std::optional<double> TopOf(std::int64_t value) const;
  void PlaceKnobOnAxis(std::int64_t value);
  std::optional<std::int32_t> ValueAtKnob() const;
  void DragKnobTo(double x, double y);
  bool OnKnob(double x, double y) const;
  void RaiseValueEvents();

  void Layout();
  bool SizeToPictures();
  void PlaceKnobAcrossRail();
  void PlaceRailRect();
  void Redraw();

  bool enabled_ = true;
  std::uint32_t backColor_ = 0xC0C0C0;
  std::int16_t mousePointer_ = 0;
  ControlPicture mouseIcon_;
  std::int32_t max_ = 10, min_ = 0, value_ = 0;
  std::int32_t orientation_ = kVertical;
  std::int32_t railStyle_ = 0;
  ControlPicture knob_ = DefaultKnob();
  ControlPicture rail_;
  bool showValueTip_ = true;

  int width_ = 0, height_ = 0;
  double left_ = 0, top_ = 0;
  bool dragging_ = false;
  float grabOffsetX_ = 0, grabOffsetY_ = 0;
  PixelRect railRect_;
  // Wide enough that no pair of 32-bit bounds overflows it.
  std::int64_t valueRange_ = 10;
  std::int32_t lastValue_ = 0;
};

}  // namespace tamsel
