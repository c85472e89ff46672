#pragma once
#include "platform/view_host.h"
#include "shell/blackblank.h"

namespace tamsel {

// The black start-up window: borderless, over the whole screen, nothing on it.
class BlackblankView final : public View {
 public:
  BlackblankView(Blackblank& model, ViewHost& host);
  void Refresh() override {}
  Placement placement() const override { return Placement::ScreenCentre; }

 protected:
  void CloseRequested() override {
    host_.Dispatch(*this, [this] { model_.Form_Click(); });
  }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Blackblank& model_;
  ViewHost& host_;
};

}  // namespace tamsel
