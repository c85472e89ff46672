/*
 * Fits an element's picture to a label's size.
 */
#include "platform/picture_label.h"

#include "platform/pictures.h"

namespace tamsel {

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

void PictureLabel::Show(const Folders& folders, const Picture& picture) {
  // Without loaded_, a first element naming no file would equal the empty shown_ and never set a
  // pixmap.
  if (!loaded_ || picture.file != shown_) {
    setPixmap(picture.file.empty() ? QPixmap() : LoadPicture(folders, picture.file));
    shown_ = picture.file;
    loaded_ = true;
  }
  setVisible(picture.visible);
  setToolTip(QString::fromStdString(picture.toolTip));
}

}  // namespace tamsel
