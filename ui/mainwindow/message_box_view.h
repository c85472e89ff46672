#pragma once
// The two message boxes: a borderless translucent panel with one wrapped text.
// A click runs the box's click rule; losing the focus runs its focus rule.
#include <QLabel>

#include "mainwindow/imsgbox.h"
#include "mainwindow/omsgbox.h"
#include "platform/view_host.h"

namespace tamsel {

class MessageBoxFace : public View {
 public:
  explicit MessageBoxFace(ViewHost& host);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  virtual void Clicked() = 0;
  virtual void LostFocus() = 0;

  ViewHost& host_;
  QLabel* text_;
};

template <class Box>
class MessageBoxView final : public MessageBoxFace {
 public:
  MessageBoxView(Box& model, ViewHost& host) : MessageBoxFace(host), model_(model) {}
  void Refresh() override { text_->setText(QString::fromStdString(model_.otext.caption.get())); }

 private:
  void Clicked() override {
    host_.Dispatch([this] { model_.Form_Click(); });
  }
  void LostFocus() override {
    host_.Dispatch([this] { model_.Form_LostFocus(); });
  }
  Box& model_;
};

}  // namespace tamsel
