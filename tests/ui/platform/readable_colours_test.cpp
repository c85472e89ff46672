// Every text the game draws for the player against the face under it, by the WCAG 2
// contrast ratio: 4.5 : 1 for text, 3 : 1 for a bar's fill against its trough.
#include "platform/readable_colours.h"

#include <gtest/gtest.h>

#include "kernel/contrast.h"
#include "mainwindow/plant_readouts.h"
#include "widgets/colour_value.h"
#include "widgets/element_combo.h"

namespace tamsel {
namespace {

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
      {"wooden buttons and tabs", kCreamText, kWoodButtonFace},
      {"help topic list, cheat box", kCreamText, kMossFace},
      {"cheat message", kPaleLeafText, kMossFace},
      {"grower title held", {255, 255, 255}, kTitlePanelFace},
      {"other grower titles", kPaleLeafText, kTitlePanelFace},
      {"message box", kMessageBoxText, kMessageBoxFace},
      {"notice announcement", kNoticeText, kNoticeFace},
      {"chooser face", ChooserColour(ComboColour::NormalColorText),
       ChooserColour(ComboColour::Backcolor)},
      {"chooser list, chosen row", ChooserColour(ComboColour::HighLightColorText),
       ChooserColour(ComboColour::SelectListColor)},
      {"chooser list, other rows", kChooserText, ChooserColour(ComboColour::ListColor)},
  };
  for (const Pair& pair : pairs)
    EXPECT_GE(ContrastRatio(pair.text, pair.face), kTextContrast)
        << pair.where << ": " << ContrastRatio(pair.text, pair.face) << " : 1";
}

TEST(ReadableColours, ADisabledMenuItemStaysLegible) {
  EXPECT_GE(ContrastRatio(kDimCreamText, kPanelFace), kDimContrast);
}

TEST(ReadableColours, HealthBarFillStandsOutFromItsTroughAtEveryHealth) {
  for (const Rgb game : {kBarGreen, kBarFair, kBarPoor, kBarCritical}) {
    const Rgb shown = ShownBarFill(game);
    EXPECT_GE(ContrastRatio(shown, kBarBackground), kDimContrast)
        << game.red << "," << game.green << "," << game.blue;
    // Brightened, not recoloured: the strongest channel stays the strongest.
    EXPECT_EQ(shown.green >= shown.red, game.green >= game.red);
  }
}

}  // namespace
}  // namespace tamsel
