/*
 * Shows one picture on a black window and hands a press of any mouse button, or any key that
 * reaches it, to the model; Refresh redraws the picture and quits the event loop once the model
 * has set programEnded.
 */
#include "shell/advert_view.h"

#include <QCoreApplication>
#include <QPalette>
#include <QTimer>

namespace tamsel {

AdvertView::AdvertView(Advert& model, ViewHost& host)
    : model_(model), host_(host), image1_(new PictureLabel(this)) {
  setWindowTitle("Tamsel");
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(450, 311);
  setFocusPolicy(Qt::StrongFocus);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::black);
  setPalette(background);
  setAutoFillBackground(true);
  // One column at the right and six rows at the bottom stay uncovered and show the black.
  image1_->setGeometry(0, 0, 449, 305);
  // The picture's clicks are the window's.
  image1_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AdvertView::Refresh() {
  image1_->Show(host_.game().folders, model_.Image1);
  // Once the event that ended it has finished; nothing more is written.
  if (model_.programEnded) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

void AdvertView::mousePressEvent(QMouseEvent*) {
  host_.Dispatch(*this, [this] { model_.Form_Click(); });
}

void AdvertView::keyPressEvent(QKeyEvent*) {
  host_.Dispatch(*this, [this] { model_.Form_KeyPress(); });
}

}  // namespace tamsel
