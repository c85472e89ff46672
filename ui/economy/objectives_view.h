#pragma once
// The objectives window: its picture with the objectives and the grower titles
// laid over it, and the hot spots of its buttons and its cross.
#include <QLabel>
#include <array>
#include <utility>
#include <vector>

#include "economy/objectives.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"

namespace tamsel {

class ObjectivesView final : public View {
 public:
  ObjectivesView(Objectives& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing from the title bar is the close cross.
  void CloseRequested() override;

 private:
  void ShownPicture(const QRect& place, const Picture& picture);

  Objectives& model_;
  ViewHost& host_;
  std::vector<std::pair<PictureLabel*, const Picture*>> pictures_;
  std::array<QLabel*, kObjectiveCount> obj_{};
  std::array<QLabel*, kTitleCount> title_{};
};

}  // namespace tamsel
