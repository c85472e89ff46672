#include "shell/blackblank_view.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace tamsel {

BlackblankView::BlackblankView(Blackblank& model, ViewHost& host) : model_(model), host_(host) {
  setWindowTitle("Tamsel");
  setWindowFlag(Qt::FramelessWindowHint);
  // Covers the screen even where no window manager honours the full-screen state.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  // Noted only: telling the window system now would make the window before the host
  // gives it its layer; the host tells it as the window opens.
  overrideWindowState(Qt::WindowFullScreen);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
}

void BlackblankView::mousePressEvent(QMouseEvent*) {
  host_.Dispatch(*this, [this] { model_.Form_Click(); });
}

void BlackblankView::mouseDoubleClickEvent(QMouseEvent*) {
  host_.Dispatch(*this, [this] { model_.Form_DblClick(); });
}

}  // namespace tamsel
