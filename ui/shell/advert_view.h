#pragma once
// The exit advert: a borderless picture in the screen's centre. Once its model
// says the program ends, it ends the program.
#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/advert.h"

namespace tamsel {

class AdvertView final : public View {
 public:
  AdvertView(Advert& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::ScreenCentre; }

 protected:
  void CloseRequested() override {
    host_.Dispatch(*this, [this] { model_.Form_Click(); });
  }
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Advert& model_;
  ViewHost& host_;
  PictureLabel* image1_;
};

}  // namespace tamsel
