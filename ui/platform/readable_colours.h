#pragma once
// The colours of the texts the game draws for the player and of the faces under them,
// named once so the views and the contrast test read the same values. Each text is
// chosen to stand out at least 4.5 : 1 from its face, and a bar's fill 3 : 1 from its
// trough, while keeping the game's greens.
#include "kernel/elements.h"

namespace tamsel {

// The window style: cream text on the panels, the buttons and the lists.
inline constexpr Rgb kCreamText{232, 226, 196};
inline constexpr Rgb kPanelFace{18, 52, 14};
inline constexpr Rgb kDeepFace{8, 30, 6};
inline constexpr Rgb kListFace{6, 23, 5};
// The wooden frames, and the darker wood of the buttons and tabs under their cream
// captions, as the generated pictures draw them.
inline constexpr Rgb kWoodFace{128, 84, 46};
inline constexpr Rgb kWoodButtonFace{116, 76, 42};
// Captions in leaf green on the plant pages.
inline constexpr Rgb kLeafText{120, 190, 90};
// The help topic list and the cheat box: cream on dark moss.
inline constexpr Rgb kMossFace{43, 56, 33};
// Leaf green made paler: the codes window's message on the moss, in bold typewriter
// letters whose fine strokes read fainter than their colour; the grower titles not
// held on their dark leaf panel, the title held being white.
inline constexpr Rgb kPaleLeafText{150, 205, 120};
inline constexpr Rgb kTitlePanelFace{30, 82, 30};

// Disabled texts stay legible at 3 : 1: a menu item or a menu bar title on the panels,
// an option on the cream pictures.
inline constexpr Rgb kDimCreamText{151, 147, 127};
inline constexpr Rgb kDimInkText{110, 100, 76};

// Message boxes: pale sage on the box's night-green face.
inline constexpr Rgb kMessageBoxFace{10, 44, 4};
inline constexpr Rgb kMessageBoxText{128, 196, 112};

// The drawn choosers, face and dropped list alike: light green on black.
inline constexpr Rgb kChooserFace{0, 0, 0};
inline constexpr Rgb kChooserText{96, 192, 64};

// The notices' announcement text on their cream panels.
inline constexpr Rgb kNoticeText{29, 67, 29};
inline constexpr Rgb kNoticeFace{226, 217, 189};

// A bar's fill as shown: the game's dark bar colours brightened, hue kept, so that a
// nearly full bar reads as full against its near-black trough.
Rgb ShownBarFill(Rgb gameColour);

}  // namespace tamsel
