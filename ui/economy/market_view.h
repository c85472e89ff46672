#pragma once
// The "Market Tips" notice: its title and the announcement over a small picture.
// A click anywhere on it runs its click rule; losing the focus runs its focus rule.
#include <QLabel>

#include "economy/market.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"

namespace tamsel {

class MarketView final : public View {
 public:
  MarketView(Market& model, ViewHost& host);
  void Refresh() override;

 protected:
  void CloseRequested() override {
    host_.Dispatch(*this, [this] { model_.Form_Click(); });
  }
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Market& model_;
  ViewHost& host_;
  PictureLabel* face_;
  QLabel* title_;
  QLabel* text_;
};

}  // namespace tamsel
