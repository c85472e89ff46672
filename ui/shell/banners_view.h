#pragma once
// "Buy Seeds Online": the two banners and the close picture on the window's
// background; it closes when another window takes the focus.
#include <QEvent>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/banners.h"

namespace tamsel {

class BannersView final : public View {
 public:
  BannersView(Banners& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::ScreenCentre; }

 protected:
  void CloseRequested() override {
    host_.Dispatch(*this, [this] { model_.Image1_Click(); });
  }
  void changeEvent(QEvent* event) override;

 private:
  PictureLabel* AddPicture(const char* name, const QRect& place, void (Banners::*click)());

  Banners& model_;
  ViewHost& host_;
  PictureLabel* face_;
  PictureLabel* banner1_;
  PictureLabel* banner2_;
  PictureLabel* close_;
  bool hadFocus_ = false;  // only a focus it had can be lost
};

}  // namespace tamsel
