#pragma once
// The splash picture, borderless in the screen's centre.
#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/frmsplash.h"

namespace tamsel {

class FrmSplashView final : public View {
 public:
  FrmSplashView(FrmSplash& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::ScreenCentre; }

 protected:
  void CloseRequested() override {
    host_.Dispatch(*this, [this] { model_.Form_Click(); });
  }
  // A double click ends the splash on its first click.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  FrmSplash& model_;
  ViewHost& host_;
  PictureLabel* picture_;
};

}  // namespace tamsel
