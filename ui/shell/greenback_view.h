#pragma once
// The top promotion's picture, in a window of its own.
#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/greenback.h"

namespace tamsel {

class GreenbackView final : public View {
 public:
  GreenbackView(Greenback& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::ScreenCentre; }

 protected:
  void CloseRequested() override;

 private:
  Greenback& model_;
  ViewHost& host_;
  PictureLabel* picture_;
};

}  // namespace tamsel
