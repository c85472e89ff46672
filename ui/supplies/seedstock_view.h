#pragma once
// The seed stock: ten rows of strain, quantity and choice, and the Buy, Germinate
// and Close buttons with the cross, on a borderless panel.
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "platform/view_host.h"
#include "supplies/hot_spot.h"
#include "supplies/seedstock.h"

namespace tamsel {

class SeedstockView final : public View {
 public:
  SeedstockView(Seedstock& model, ViewHost& host);
  void Refresh() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void AddButton(const char* name, int place, void (Seedstock::*down)(), void (Seedstock::*up)(),
                 void (Seedstock::*click)());

  Seedstock& model_;
  ViewHost& host_;
  std::array<QLineEdit*, kSeedRows> strain_{};
  std::array<QLineEdit*, kSeedRows> quantity_{};
  std::array<QRadioButton*, kSeedRows> check_{};
};

}  // namespace tamsel
