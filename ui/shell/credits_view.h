#pragma once
// The credits: the picture with the seven texts over it; a click anywhere closes it.
#include <QMouseEvent>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/credits.h"

namespace tamsel {

class CreditsView final : public View {
 public:
  CreditsView(Credits& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::ScreenCentre; }

 protected:
  void CloseRequested() override {
    host_.Dispatch(*this, [this] { model_.Form_Click(); });
  }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Credits& model_;
  ViewHost& host_;
  PictureLabel* face_;
};

}  // namespace tamsel
