#pragma once
#include "mainwindow/main1.h"
#include "platform/view_host.h"

namespace tamsel {

class Main1View final : public View {
 public:
  Main1View(Main1& model, ViewHost& host);
  void Refresh() override;

 private:
  Main1& model_;
};

}  // namespace tamsel
