#pragma once
// The game's look on the Qt side: its colours and how a drawn element takes them.
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QString>

#include "kernel/elements.h"
#include "platform/readable_colours.h"

namespace tamsel {

QColor ToQColor(Rgb rgb);

inline const QColor kPanelGreen = ToQColor(kPanelFace);
inline const QColor kDeepGreen = ToQColor(kDeepFace);
inline const QColor kCream = ToQColor(kCreamText);
inline const QColor kLeafGreen = ToQColor(kLeafText);

QString ToQText(const std::string& text);
// A progress bar in the colours the game set for it.
void ShowProgressBar(QProgressBar& widget, const ProgressBar& bar);
// A label's caption, visibility and tool tip.
void ShowLabel(QLabel& widget, const Label& label);
// A text box's text, set only when it differs so the player's cursor stays put.
void ShowTextBox(QLineEdit& widget, const std::string& text);
// The stylesheet that gives a window the game's colours.
QString WindowStyle();
// The stylesheet that gives a window's menus and its menu bar's titles the game's
// colours, a disabled entry or title greyed yet legible.
QString MenuStyle();

}  // namespace tamsel
