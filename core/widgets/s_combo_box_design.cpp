// The combo box's settings as its window keeps them, each name with its default.
// Loading assigns each value through its property, in the same order as saving
// except for the two gradient colours, which come straight after "Enabled".
#include <utility>

#include "widgets/s_combo_box.h"

namespace tamsel {
namespace {

// Gives a new combo box its default colours and text, and moves its settings to and from the
// design kept by the placing window. Each colour's property, stored name and default sit together
// in one constant, which the constructor, loading and saving share, so the three can't drift
// apart. Loading goes through the property setters, apart from the mouse icon, so stored values
// meet the same limits as values set by code. Saving hands over each value together with its
// default.
struct ColourSetting {
  ComboColour colour;
  const char* name;
  std::uint32_t fallback;
};

constexpr ColourSetting kArrow{ComboColour::ArrowColor, "ArrowColor", kComboAccent};
constexpr ColourSetting kBack{ComboColour::Backcolor, "BackColor", 0xFFFFFF};
constexpr ColourSetting kDisabled{ComboColour::DisabledColor, "DisabledColor", 0x808080};
constexpr ColourSetting kGradient1{ComboColour::GradientColor1, "GradientColor1", 0xFF90FF};
constexpr ColourSetting kGradient2{ComboColour::GradientColor2, "GradientColor2", 0xC0E0FF};
constexpr ColourSetting kHighLightBorder{ComboColour::HighLightBorderColor, "HighLightBorderColor",
                                         kComboAccent};
constexpr ColourSetting kHighLightText{ComboColour::HighLightColorText, "HighLightColorText",
                                       0xFFFFFF};
constexpr ColourSetting kList{ComboColour::ListColor, "ListColor", 0xFFFFFF};
constexpr ColourSetting kNormalBorder{ComboColour::NormalBorderColor, "NormalBorderColor",
                                      0xDEEDEF};
constexpr ColourSetting kNormalText{ComboColour::NormalColorText, "NormalColorText", kComboAccent};
constexpr ColourSetting kSelectBorder{ComboColour::SelectBorderColor, "SelectBorderColor",
                                      kComboAccent};
constexpr ColourSetting kSelectListBorder{ComboColour::SelectListBorderColor,
                                          "SelectListBorderColor", 0x6B2408};
constexpr ColourSetting kSelectList{ComboColour::SelectListColor, "SelectListColor", kComboAccent};

// Must name every ComboColour, because the constructor fills colours_ from this list and the array
// has no other initial value. The order is free, as each entry carries its own index. A new colour
// also needs kComboColourCount raised.
constexpr ColourSetting kAllColours[] = {
    kArrow,         kBack, kDisabled,     kGradient1,  kGradient2,    kHighLightBorder,
    kHighLightText, kList, kNormalBorder, kNormalText, kSelectBorder, kSelectListBorder,
    kSelectList};

const ControlPicture kNoPicture;

// Reads 64 bits wide, so a colour above 0x7FFFFFFF fits without a sign change. The cast keeps the
// low 32 bits, so a stored -1 becomes 0xFFFFFFFF.
std::uint32_t ReadColour(const DesignSettings& design, const ColourSetting& setting) {
  return static_cast<std::uint32_t>(
      design.Read<std::int64_t>(setting.name, std::int64_t{setting.fallback}));
}

}  // namespace

SComboBox::SComboBox(std::string instanceName) : instanceName_(std::move(instanceName)) {
  // Written straight into the array, as SetColour would ask for a repaint for each colour while
  // others are still unset.
  for (const ColourSetting& setting : kAllColours)
    colours_[static_cast<int>(setting.colour)] = setting.fallback;
  SetText(instanceName_);
}

void SComboBox::ReadProperties(const DesignSettings& design) {
  auto colour = [&](const ColourSetting& setting) {
    SetColour(setting.colour, ReadColour(design, setting));
  };
  auto picture = [&](FaceState state, const char* name) {
    SetPictureUser(state, design.Read(name, kNoPicture));
  };
  SetAlignment(design.Read<std::int32_t>("Alignment", 0));
  // A stored look of 0 or below is turned into 1 by the setter.
  SetAppearanceCombo(design.Read<std::int32_t>("AppearanceCombo", 1));
  colour(kArrow);
  SetAutoCompleteWord(design.Read("AutoCompleteWord", false));
  for (const ColourSetting& setting : {kBack, kDisabled}) colour(setting);
  picture(FaceState::Disabled, "DisabledPictureUser");
  SetEnabled(design.Read("Enabled", true));
  for (const ColourSetting& setting : {kGradient1, kGradient2}) colour(setting);
  // The pressed face's picture goes by the name FocusPictureUser; loading and saving must use the
  // same name.
  picture(FaceState::Pressed, "FocusPictureUser");
  for (const ColourSetting& setting : {kHighLightBorder, kHighLightText}) colour(setting);
  picture(FaceState::Hot, "HighLightPictureUser");
  colour(kList);
  // Checked against the items present at this moment: with none, even the default 10 is stored as
  // -1, and the limit then follows the count.
  SetMaxListLength(design.Read<std::int32_t>("MaxListLength", 10));
  mouseIcon_ = design.Read("MouseIcon", kNoPicture);
  SetMousePointer(design.Read<std::int16_t>("MousePointer", 0));
  for (const ColourSetting& setting : {kNormalBorder, kNormalText}) colour(setting);
  picture(FaceState::Normal, "NormalPictureUser");
  // Must come after MaxListLength, which it is checked against. On an empty control that limit is
  // now -1, so the default 7 isn't below it and the count becomes -1, to be worked out when first
  // read.
  SetNumberItemsToShow(design.Read<std::int32_t>("NumberItemsToShow", 7));
  for (const ColourSetting& setting : {kSelectBorder, kSelectListBorder, kSelectList})
    colour(setting);
  SetStyle(design.Read<std::int32_t>("Style", 0));
  // The fallback is the name given at construction, the same default that saving passes for the
  // text.
  SetText(design.Read("Text", instanceName_));
  SetXpAppearance(design.Read<std::int32_t>("XpAppearance", 1));
}

void SComboBox::WriteProperties(DesignSettings& design) const {
  auto colour = [&](const ColourSetting& setting) {
    // Widened as in ReadColour, so 0xFFFFFFFF is written as 4294967295 and comes back unchanged.
    design.Write<std::int64_t>(setting.name, Colour(setting.colour), setting.fallback);
  };
  auto picture = [&](FaceState state, const char* name) {
    design.Write(name, PictureUser(state), kNoPicture);
  };
  design.Write<std::int32_t>("Alignment", alignment_, 0);
  design.Write<std::int32_t>("AppearanceCombo", appearance_, 1);
  colour(kArrow);
  design.Write("AutoCompleteWord", autoComplete_, false);
  for (const ColourSetting& setting : {kBack, kDisabled}) colour(setting);
  picture(FaceState::Disabled, "DisabledPictureUser");
  design.Write("Enabled", enabled_, true);
  picture(FaceState::Pressed, "FocusPictureUser");
  for (const ColourSetting& setting : {kGradient1, kGradient2, kHighLightBorder, kHighLightText})
    colour(setting);
  picture(FaceState::Hot, "HighLightPictureUser");
  colour(kList);
  // The raw field is written, so an automatic -1 is saved as -1 and not as the item count of the
  // moment.
  design.Write<std::int32_t>("MaxListLength", maxListLength_, 10);
  design.Write("MouseIcon", mouseIcon_, kNoPicture);
  design.Write<std::int16_t>("MousePointer", mousePointer_, 0);
  for (const ColourSetting& setting : {kNormalBorder, kNormalText}) colour(setting);
  picture(FaceState::Normal, "NormalPictureUser");
  // NumberItemsToShow() would replace an automatic -1 with a fixed count on this read, so the
  // field is used here as well.
  design.Write<std::int32_t>("NumberItemsToShow", numberItemsToShow_, 7);
  for (const ColourSetting& setting : {kSelectBorder, kSelectListBorder, kSelectList})
    colour(setting);
  design.Write<std::int32_t>("Style", style_, 0);
  design.Write("Text", text_, instanceName_);
  design.Write<std::int32_t>("XpAppearance", xpAppearance_, 1);
}

}  // namespace tamsel
