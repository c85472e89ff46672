// Every text the game draws for the player against the face under it, by the WCAG 2
// contrast ratio: 4.5 : 1 for text, 3 : 1 for a bar's fill against its trough.
#include "platform/readable_colours.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/plant_readouts.h"
#include "widgets/colour_value.h"
#include "widgets/element_combo.h"

namespace tamsel {
namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
         0.0722 * Linear(colour.blue);
}

double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The chooser's colours as the views place it, read back from the drawn control.
Rgb ChooserColour(ComboColour which) {
  DrawnCombo chooser(nullptr, "chooser", ChooserDesign(kListLook));
  return RgbOfColour(chooser.control().Colour(which));
}

TEST(ReadableColours, EveryTextStandsOutFromItsFace) {
  struct Pair {
    const char* where;
    Rgb text, face;
  };
  const Pair pairs[] = {
      {"window text on a panel", kCreamText, kPanelFace},
      {"button and tab text", kCreamText, kDeepFace},
      {"list text", kCreamText, kListFace},
      {"plant page captions", kLeafText, kPanelFace},
      {"wooden buttons and tabs", kCreamText, kWoodFace},
      {"help topic list, cheat box", kCreamText, kMossFace},
      {"cheat message", kLeafText, kMossFace},
      {"message box", kMessageBoxText, kMessageBoxFace},
      {"notice announcement", kNoticeText, kNoticeFace},
      {"chooser face", ChooserColour(ComboColour::NormalColorText),
       ChooserColour(ComboColour::Backcolor)},
      {"chooser list, chosen row", ChooserColour(ComboColour::HighLightColorText),
       ChooserColour(ComboColour::SelectListColor)},
      {"chooser list, other rows", kChooserText, ChooserColour(ComboColour::ListColor)},
  };
  for (const Pair& pair : pairs)
    EXPECT_GE(Contrast(pair.text, pair.face), 4.5)
        << pair.where << ": " << Contrast(pair.text, pair.face) << " : 1";
}

TEST(ReadableColours, HealthBarFillStandsOutFromItsTroughAtEveryHealth) {
  for (const Rgb game : {kBarGreen, kBarFair, kBarPoor, kBarCritical}) {
    const Rgb shown = ShownBarFill(game);
    EXPECT_GE(Contrast(shown, kBarBackground), 3.0)
        << game.red << "," << game.green << "," << game.blue;
    // Brightened, not recoloured: the strongest channel stays the strongest.
    EXPECT_EQ(shown.green >= shown.red, game.green >= game.red);
  }
}

TEST(ReadableColours, TheRatioIsTheWcagOne) {
  EXPECT_NEAR(Contrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(Contrast({119, 119, 119}, {255, 255, 255}), 4.48, 0.005);  // just short of AA
}

}  // namespace
}  // namespace tamsel
