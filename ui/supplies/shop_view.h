#pragma once
// The face every shop shares: its background with the button column drawn in,
// the catalogue list, the price and the description, and the pressed buttons.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "supplies/shop.h"
#include "widgets/element_combo.h"

namespace tamsel {

class ShopView final : public View {
 public:
  ShopView(ShopWindow& model, ViewHost& host);
  void Refresh() override;

 protected:
  void CloseRequested() override;

 private:
  void AddButton(int place, const char* name, void (ShopWindow::*down)(), void (ShopWindow::*up)());

  ShopWindow& model_;
  ViewHost& host_;
  PictureLabel* background_;
  QLabel* title_;
  ElementCombo* list_;
  QLineEdit* object_;
  QPlainTextEdit* info_;
  PictureLabel* buyimage_;
  PictureLabel* closeimage_;
  std::array<PictureLabel*, 3> shopimage_{};
  PictureLabel* crossoff_;
};

// The background of each shop window.
const char* ShopBackground(ShopKind kind);

}  // namespace tamsel
