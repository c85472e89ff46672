#include "shell/greenback_view.h"

namespace tamsel {
namespace {

const Picture kPicture{"\\art\\greenback.bmp"};

}  // namespace

GreenbackView::GreenbackView(Greenback& model, ViewHost& host)
    : model_(model), host_(host), picture_(new PictureLabel(this)) {
  setWindowTitle("Ultimate Tamseler");
  setFixedSize(648, 447);
  picture_->setGeometry(rect());
}

void GreenbackView::Refresh() { picture_->Show(host_.game().folders, kPicture); }

// The player may still put the picture away from the title bar.
void GreenbackView::closeEvent(QCloseEvent* event) {
  event->ignore();
  host_.Dispatch([this] { model_.Hide(); });
}

}  // namespace tamsel
