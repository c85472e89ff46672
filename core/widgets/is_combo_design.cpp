// The image combo's colours and settings as its window keeps them, each name with
// its default. Loading and saving go in their own orders.
#include "widgets/is_combo.h"

namespace tamsel {
namespace {

struct ColourSetting {
  const char* name;
  std::uint32_t fallback;
};

// In the order of the colours, which is the order they are read in.
constexpr std::array<ColourSetting, kIsComboColourCount> kColours = {{
    {"BackColor", 0xFFFFFF},
    {"HoverColor", 0xFFFFFF},
    {"MSOXPColor", 0xC08080},
    {"MSOXPHoverColor", 0x800000},
    {"WINXPColor", 0xFF8D6F},
    {"WINXPHoverColor", 0xFF9D7F},
    {"WINXPBorderColor", 0xB99D7F},
    {"DropDownListBackColor", 0x80000005},
    {"DropDownListHoverColor", 0x8000000D},
    {"DropDownListBorderColor", 0},
    {"DropDownListIconsBackColor", 0x80000005},
    {"FontColor", 0},
    {"FontHighlightColor", 0x80000},
}};

// The icon is compared with this empty picture, so a combo without an icon stores no Icon entry.
const ControlPicture kNoPicture;

}  // namespace

ISCombo::ISCombo(const std::string& name) {
  // The colours have no initial values of their own, so they must be filled here before anything
  // reads them.
  for (std::size_t index = 0; index < kIsComboColourCount; ++index)
    colours_[index] = kColours[index].fallback;
  box_.text = name;
  Layout();
}

// The four drop-down list colours are left as they are. Going through SetColour also puts the font
// colour back into the text box.
void ISCombo::RestoreOriginalColors() {
  for (const IsComboColour which :
       {IsComboColour::Backcolor, IsComboColour::HoverColor, IsComboColour::MSOXPColor,
        IsComboColour::MSOXPHoverColor, IsComboColour::WINXPColor, IsComboColour::WINXPHoverColor,
        IsComboColour::FontColor, IsComboColour::FontHighlightColor,
        IsComboColour::WINXPBorderColor})
    SetColour(which, kColours[Index(which)].fallback);
}

void ISCombo::ReadProperties(const DesignSettings& design) {
  // A missing icon, or a value of another kind, keeps the present icon instead of clearing it.
  if (const auto* icon = design.Find("Icon"); icon && std::holds_alternative<ControlPicture>(*icon))
    SetIcon(std::get<ControlPicture>(*icon));
  for (std::size_t index = 0; index < kIsComboColourCount; ++index) {
    const ColourSetting& setting = kColours[index];
    // Colours are kept as 64-bit numbers because a code such as 0x80000005 does not fit a signed
    // 32-bit one; the cast brings back the same bits.
    SetColour(static_cast<IsComboColour>(index),
              static_cast<std::uint32_t>(
                  design.Read<std::int64_t>(setting.name, std::int64_t{setting.fallback})));
  }
  // Without a stored caption the text becomes "Caption", replacing the name the constructor put
  // there.
  SetCaption(design.Read<std::string>("Caption", "Caption"));
  SetToolTipText(design.Read<std::string>("ToolTipText", ""));
  SetTextAlign(design.Read<std::int32_t>("TextAlign", 4));
  SetAutocomplete(design.Read<bool>("Autocomplete", true));
  // This has to follow the colours: SetColour writes the font colour into the text box, which
  // would otherwise replace the grey text of a disabled combo.
  SetEnabled(design.Read<bool>("Enabled", true));
  SetStyle(design.Read<std::int32_t>("Style", 1));
}

void ISCombo::WriteProperties(DesignSettings& design) const {
  const auto colour = [&](IsComboColour which) {
    const ColourSetting& setting = kColours[Index(which)];
    // Write drops an entry that equals its fallback, so saving over an older design also clears
    // settings that have returned to their defaults.
    design.Write<std::int64_t>(setting.name, Colour(which), setting.fallback);
  };
  // New names are appended as they are written, so HoverColor comes before BackColor in a fresh
  // design. The loop then starts at MSOXPColor, so neither is written twice.
  colour(IsComboColour::HoverColor);
  colour(IsComboColour::Backcolor);
  for (std::size_t index = Index(IsComboColour::MSOXPColor); index < kIsComboColourCount; ++index)
    colour(static_cast<IsComboColour>(index));
  design.Write<std::string>("Caption", Caption(), "Caption");
  design.Write<std::string>("ToolTipText", ToolTipText(), "");
  design.Write<std::int32_t>("TextAlign", textAlign_, 4);
  design.Write<bool>("Autocomplete", autocomplete_, true);
  design.Write<ControlPicture>("Icon", icon_, kNoPicture);
  design.Write<bool>("Enabled", enabled_, true);
  design.Write<std::int32_t>("Style", style_, 1);
}

}  // namespace tamsel
