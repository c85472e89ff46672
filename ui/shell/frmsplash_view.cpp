/*
 * Shows the splash picture in a borderless window of fixed size and sends each mouse press to the
 * model's Form_Click through the host; Refresh only loads the picture.
 */
#include "shell/frmsplash_view.h"

namespace tamsel {
namespace {

const Picture kPicture{"\\art\\splash.bmp"};

}  // namespace

FrmSplashView::FrmSplashView(FrmSplash& model, ViewHost& host)
    : model_(model), host_(host), picture_(new PictureLabel(this)) {
  setWindowTitle("Tamsel");
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(450, 310);
  picture_->setGeometry(0, 0, 450, 311);
}

void FrmSplashView::Refresh() { picture_->Show(host_.game().folders, kPicture); }

void FrmSplashView::mousePressEvent(QMouseEvent*) {
  host_.Dispatch(*this, [this] { model_.Form_Click(); });
}

}  // namespace tamsel
