#pragma once
// The codes window: the message, the code box, the activation bar and the
// Activate and Close buttons drawn on its picture.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <utility>
#include <vector>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/cheats.h"

namespace tamsel {

class HotSpot;

class CheatsView final : public View {
 public:
  CheatsView(Cheats& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing from the title bar is the cross.
  void CloseRequested() override;

 private:
  void ShownPicture(const QRect& place, const Picture& picture);

  Cheats& model_;
  ViewHost& host_;
  std::vector<std::pair<PictureLabel*, const Picture*>> pictures_;
  QLabel* info_;
  QLineEdit* cheatinput_;
  QProgressBar* prog1_;
  HotSpot* activate_;
};

}  // namespace tamsel
