#pragma once
#include <QLabel>
#include <string>

#include "kernel/elements.h"
#include "kernel/folders.h"

namespace tamsel {

// Shows a picture element: its file, its visibility and its tool tip. The file is
// read again only when the element names another one.
class PictureLabel : public QLabel {
 public:
  explicit PictureLabel(QWidget* parent = nullptr);
  void Show(const Folders& folders, const Picture& picture);

 private:
  std::string shown_;
  bool loaded_ = false;
};

}  // namespace tamsel
