#include "shell/greenback_view.h"

namespace tamsel {
namespace {

const Picture kGreenbackPicture{"\\art\\greenback.bmp"};

}  // namespace

GreenbackView::GreenbackView(Greenback& model, ViewHost& host)
    : model_(model), host_(host), picture_(new PictureLabel(this)) {
  setWindowTitle("Ultimate Tamseler");
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(648, 446);
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(43, 56, 33));
  setPalette(background);
  setAutoFillBackground(true);
  picture_->setGeometry(0, 0, 648, 447);
}

void GreenbackView::Refresh() { picture_->Show(host_.game().folders, kGreenbackPicture); }

// The desktop may still ask to close it (a key of its own); that only hides it.
void GreenbackView::CloseRequested() {
  host_.Dispatch(*this, [this] { model_.Hide(); });
}

}  // namespace tamsel
