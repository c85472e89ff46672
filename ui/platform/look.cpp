/*
 * Turns the program's plain colours, strings and elements into what Qt widgets show. The Show
 * functions suit repeated calls: they compare with what the widget holds before setting a text or
 * stylesheet, and keep no state of their own. The two style functions build their text anew at
 * each call from the shared colours.
 */
#include "platform/look.h"

#include <algorithm>

namespace tamsel {
namespace {

// The brightest channel of a shown bar fill.
constexpr int kBarFillTop = 200;

}  // namespace

Rgb ShownBarFill(Rgb gameColour) {
  const int top = std::max({gameColour.red, gameColour.green, gameColour.blue});
  // Black has no channel to scale by and would divide by zero; a fill already bright enough stays
  // as set. Otherwise (50, 100, 25) has top 100 and becomes (100, 200, 50), its hue kept.
  if (top == 0 || top >= kBarFillTop) return gameColour;
  const auto scale = [top](int channel) { return channel * kBarFillTop / top; };
  return {scale(gameColour.red), scale(gameColour.green), scale(gameColour.blue)};
}

QColor ToQColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QString ToQText(const std::string& text) { return QString::fromStdString(text); }

void ShowProgressBar(QProgressBar& widget, const ProgressBar& bar) {
  // Qt ignores a value outside the widget's range, which is not set here, so the caller must have
  // set it.
  widget.setValue(static_cast<int>(bar.value));
  const QString style =
      QString(
          "QProgressBar { background: %1; border: 1px solid %3; }"
          "QProgressBar::chunk { background: %2; }")
          .arg(ToQColor(bar.background).name(), ToQColor(ShownBarFill(bar.bar)).name(),
               kLeafGreen.darker(250).name());
  // Setting a stylesheet makes Qt parse it and restyle the widget, so a bar whose colours stay the
  // same skips that.
  if (widget.styleSheet() != style) widget.setStyleSheet(style);
}

void ShowLabel(QLabel& widget, const Label& label) {
  const QString caption = ToQText(label.caption.get());
  if (widget.text() != caption) widget.setText(caption);
  widget.setVisible(label.visible);
  widget.setToolTip(ToQText(label.toolTip));
}

void ShowTextBox(QLineEdit& widget, const std::string& text) {
  const QString shown = ToQText(text);
  if (widget.text() != shown) widget.setText(shown);
}

QString WindowStyle() {
  return QString(
             "QWidget { color: %1; font-family: Arial; font-size: 9pt; }"
             "QTabWidget::pane { border: 2px solid %2; background: %3; }"
             "QTabBar::tab { background: %4; color: %1; padding: 4px 14px; border: 1px solid %2; }"
             "QTabBar::tab:selected { background: %3; font-weight: bold; }"
             "QPushButton { background: %4; border: 2px outset %2; padding: 6px; }"
             "QPushButton:pressed { border-style: inset; }"
             "QListWidget { background: %5; border: 1px solid %2; }")
      .arg(kCream.name(), kLeafGreen.darker(200).name(), kPanelGreen.name(), kDeepGreen.name(),
           ToQColor(kListFace).name());
}

QString MenuStyle() {
  // Qt fills the places by number, not by order: %3 colours both border and separator, so a new
  // colour needs its argument at the matching position.
  return QString(
             "QMenu { background: %1; color: %2; border: 1px solid %3; }"
             "QMenu::item { padding: 3px 24px 3px 24px; }"
             "QMenu::item:selected { background: %4; }"
             "QMenu::item:disabled { color: %5; }"
             "QMenu::separator { height: 1px; background: %3; margin: 3px 6px; }"
             "QMenuBar::item:disabled { color: %5; }")
      .arg(kPanelGreen.name(), kCream.name(), kLeafGreen.darker(200).name(),
           kLeafGreen.darker(180).name(), ToQColor(kDimCreamText).name());
}

}  // namespace tamsel
