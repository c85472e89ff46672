#pragma once
// The disclaimer: a picture that carries its text; a click closes it.
#include <QMouseEvent>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/disclaimerform.h"

namespace tamsel {

class DisclaimerformView final : public View {
 public:
  DisclaimerformView(Disclaimerform& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::ScreenCentre; }

 protected:
  void CloseRequested() override {
    host_.Dispatch(*this, [this] { model_.Form_Click(); });
  }
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Disclaimerform& model_;
  ViewHost& host_;
  PictureLabel* face_;
};

}  // namespace tamsel
