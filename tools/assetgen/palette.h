#pragma once

#include <QColor>

// One palette for every generated picture, so the windows look like one game:
// deep greens for the grow room, wood and earth browns for frames, cream for text panels.
namespace tamsel::assetgen::palette {

inline const QColor night{10, 44, 4};    // message-box face
inline const QColor forest{27, 40, 23};  // slider and panel backs
inline const QColor moss{43, 56, 33};    // title bars and promotion back
inline const QColor fern{29, 67, 29};    // dark text on cream
inline const QColor leaf{62, 132, 48};
inline const QColor leafLight{128, 184, 78};
inline const QColor leafDark{30, 82, 30};
inline const QColor vein{170, 210, 120};
inline const QColor sage{32, 91, 47};  // message-box text

inline const QColor wood{128, 84, 46};
inline const QColor woodLight{170, 118, 70};
inline const QColor woodDark{72, 46, 26};
inline const QColor earth{88, 62, 38};
inline const QColor clay{176, 96, 52};
inline const QColor clayDark{120, 60, 32};

inline const QColor cream{240, 230, 200};
inline const QColor creamDark{208, 192, 150};
inline const QColor ink{44, 36, 24};

inline const QColor sun{250, 200, 60};
inline const QColor amber{228, 158, 40};
inline const QColor alarm{192, 46, 36};
inline const QColor sky{70, 128, 160};
inline const QColor water{90, 160, 210};
inline const QColor yellowing{222, 210, 90};
inline const QColor scorch{110, 64, 28};
inline const QColor purple{122, 56, 120};
inline const QColor rust{168, 82, 36};

}  // namespace tamsel::assetgen::palette
