#include "mainwindow/main1_view.h"

#include <QPalette>

namespace tamsel {

Main1View::Main1View(Main1& model, ViewHost&) : model_(model) {
  setFixedSize(800, 600);
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(0, 64, 0));
  setPalette(background);
  setAutoFillBackground(true);
}

void Main1View::Refresh() { setWindowTitle(QString::fromStdString(model_.caption)); }

}  // namespace tamsel
