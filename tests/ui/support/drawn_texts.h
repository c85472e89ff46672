#pragma once
// Every text a widget draws, measured against what lies under it as the player sees it.
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

namespace tamsel::testing {

struct DrawnText {
  QString text;
  QRect place;        // in the widget rendered
  const QWidget* by;  // the widget that drew it
  bool disabled;      // its widget, or its menu item, is disabled
  double contrast;    // its strongest tenth of pixels against the same without the text
};

// Renders `widget` and its children as they show, once with their texts and once
// without, so each text is measured against whatever lies under it: a face, a
// picture, a style sheet's background. Texts that leave no pixel are left out.
std::vector<DrawnText> MeasureTexts(QWidget& widget);

}  // namespace tamsel::testing
