#pragma once
// The loan window: the lender's notice, the balance and the payment due laid over
// its picture, the pay box with the pay button, and the close button.
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "economy/payback.h"
#include "platform/click_label.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"

namespace tamsel {

class PaybackView final : public View {
 public:
  PaybackView(Payback& model, ViewHost& host);
  void Refresh() override;

 protected:
  // The window never takes the focus itself: an element out of sight holds it.
  void showEvent(QShowEvent* event) override;
  // Closing from the title bar is the close button.
  void CloseRequested() override;

 private:
  QLabel* AddLabel(const char* name, const QRect& place, const Label& label);

  Payback& model_;
  ViewHost& host_;
  std::vector<std::pair<QLabel*, const Label*>> labels_;
  QLabel* loan_;
  QLineEdit* payamount_;
  QLineEdit* cursor_;
  ClickLabel* pay_;  // the pay button: the picture shows it, the label takes the click
  PictureLabel* payimage_;
};

}  // namespace tamsel
