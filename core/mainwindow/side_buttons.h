#pragma once
// The row of seven side buttons of the main window.

namespace tamsel {

// The lit look of side button 1..7, which a hover loads into its element.
const char* SideButtonHoverPicture(int button);

}  // namespace tamsel
