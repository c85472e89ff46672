#pragma once
// The loading window: what is being loaded and a bar showing how far it has got.
#include <QLabel>
#include <QProgressBar>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/loading.h"

namespace tamsel {

class LoadingView final : public View {
 public:
  LoadingView(Loading& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::ScreenCentre; }

 private:
  Loading& model_;
  ViewHost& host_;
  PictureLabel* background_;
  QLabel* whatdoing_;
  QProgressBar* loadstate_;
};

}  // namespace tamsel
