#pragma once
// The two message boxes: a borderless translucent panel with one wrapped text.
// A click runs the box's click rule; losing the focus runs its focus rule.
#include <QLabel>

#include "mainwindow/message_window.h"
#include "platform/view_host.h"

namespace tamsel {

class MessageBoxView final : public View {
 public:
  MessageBoxView(MessageWindow& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::OverFrontWindow; }

 protected:
  void CloseRequested() override {
    host_.Dispatch(*this, [this] { model_.Form_Click(); });
  }
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  MessageWindow& model_;
  ViewHost& host_;
  QLabel* text_;
};

}  // namespace tamsel
