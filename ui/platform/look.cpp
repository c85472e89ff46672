#include "platform/look.h"

namespace tamsel {

QColor ToQColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QString ToQText(const std::string& text) { return QString::fromStdString(text); }

void ShowProgressBar(QProgressBar& widget, const ProgressBar& bar) {
  widget.setValue(static_cast<int>(bar.value));
  const QString style = QString(
                            "QProgressBar { background: %1; border: 1px solid %3; }"
                            "QProgressBar::chunk { background: %2; }")
                            .arg(ToQColor(bar.background).name(), ToQColor(bar.bar).name(),
                                 kLeafGreen.darker(250).name());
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
           kDeepGreen.darker(130).name());
}

}  // namespace tamsel
