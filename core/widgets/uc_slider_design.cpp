// The slider's settings as its window keeps them, each name with its default.
// Loading takes them as stored, unchecked, and places the knob for the value.
#include "widgets/uc_slider.h"

namespace tamsel {
namespace {

// Reading and writing share these names and pass the same default for each, so a change to either
// must reach both methods.
constexpr const char* kBackColor = "BackColor";
constexpr const char* kMousePointer = "MousePointer";
constexpr const char* kMouseIcon = "MouseIcon";
constexpr const char* kEnabled = "Enabled";
constexpr const char* kOrientation = "Orientation";
constexpr const char* kRailStyle = "RailStyle";
constexpr const char* kShowValueTip = "ShowValueTip";
constexpr const char* kMin = "Min";
constexpr const char* kMax = "Max";
constexpr const char* kValue = "Value";
constexpr const char* kSliderIcon = "SliderIcon";
constexpr const char* kRailPicture = "RailPicture";

constexpr std::int64_t kDefaultBackColor = kButtonFaceColour;
const ControlPicture kNoPicture;

}  // namespace

void ucSlider::ReadProperties(const DesignSettings& design) {
  // An unsigned 32-bit colour fits in the 64-bit setting without turning negative.
  backColor_ = static_cast<std::uint32_t>(design.Read<std::int64_t>(kBackColor, kDefaultBackColor));
  mousePointer_ = design.Read<std::int16_t>(kMousePointer, 0);
  // The setter raises OnPointer, so it comes after mousePointer_ for the surface to find both
  // loaded.
  SetMouseIcon(design.Read(kMouseIcon, kNoPicture));
  enabled_ = design.Read(kEnabled, true);
  orientation_ = design.Read<std::int32_t>(kOrientation, kVertical);
  railStyle_ = design.Read<std::int32_t>(kRailStyle, 0);
  showValueTip_ = design.Read(kShowValueTip, true);
  // Direct assignment avoids SetMin, which would reset the value, and raises no Change.
  min_ = design.Read<std::int32_t>(kMin, 0);
  max_ = design.Read<std::int32_t>(kMax, 10);
  value_ = design.Read<std::int32_t>(kValue, 0);
  knob_ = design.Read(kSliderIcon, kNoPicture);
  rail_ = design.Read(kRailPicture, kNoPicture);
  // LeftOf and TopOf divide by this range, so it must be renewed before the knob is placed.
  valueRange_ = std::int64_t{max_} - min_;
  // Setting the loaded value again later then counts as no change and raises no event.
  lastValue_ = value_;
  // A zero range gives no position and leaves the knob where it was. Otherwise, value 5 of 0 to 10
  // with 100 pixels of travel gives 50.
  left_ = LeftOf(value_).value_or(left_);
  top_ = TopOf(value_).value_or(top_);
}

// The range and the knob's position are not written, because ReadProperties derives them again.
void ucSlider::WriteProperties(DesignSettings& design) const {
  design.Write<std::int64_t>(kBackColor, backColor_, kDefaultBackColor);
  design.Write(kEnabled, enabled_, true);
  design.Write(kMouseIcon, mouseIcon_, kNoPicture);
  design.Write<std::int16_t>(kMousePointer, mousePointer_, 0);
  design.Write(kSliderIcon, knob_, kNoPicture);
  design.Write<std::int32_t>(kOrientation, orientation_, kVertical);
  design.Write(kRailPicture, rail_, kNoPicture);
  design.Write<std::int32_t>(kRailStyle, railStyle_, 0);
  design.Write(kShowValueTip, showValueTip_, true);
  design.Write<std::int32_t>(kMin, min_, 0);
  design.Write<std::int32_t>(kMax, max_, 10);
  design.Write<std::int32_t>(kValue, value_, 0);
}

}  // namespace tamsel
