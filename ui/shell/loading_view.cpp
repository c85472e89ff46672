/*
 * Shows loading progress in a small frameless window: the constructor places a label and a bar
 * over a full-size picture, and Refresh fills them from entry 1 of the model's arrays.
 */
#include "shell/loading_view.h"

#include "platform/look.h"

namespace tamsel {
namespace {

const Picture kBackground{"\\art\\loading.bmp"};

}  // namespace

LoadingView::LoadingView(Loading& model, ViewHost& host)
    : model_(model),
      host_(host),
      background_(new PictureLabel(this)),
      whatdoing_(new QLabel(this)),
      loadstate_(new QProgressBar(this)) {
  setWindowTitle("Loading");
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(242, 78);
  // The picture is created before the label and the bar, as the members are declared in that
  // order, so it lies beneath them.
  background_->setGeometry(rect());
  whatdoing_->setObjectName("whatdoing");
  whatdoing_->setGeometry(32, 24, 193, 17);
  QFont verdana("Verdana");
  verdana.setPointSizeF(6.75);
  whatdoing_->setFont(verdana);
  whatdoing_->setStyleSheet(
      QString("color: %1; background: transparent;").arg(ToQColor(kNoticeText).name()));
  loadstate_->setObjectName("loadstate");
  loadstate_->setGeometry(32, 40, 177, 17);
  loadstate_->setRange(0, 100);
  loadstate_->setTextVisible(false);
}

void LoadingView::Refresh() {
  background_->Show(host_.game().folders, kBackground);
  ShowLabel(*whatdoing_, model_.whatdoing[1]);
  ShowProgressBar(*loadstate_, model_.loadstate[1]);
}

}  // namespace tamsel
