#pragma once
// The news line at the top of the main window: the heading and the one-line news
// on a cream panel; hovering the news highlights both, a click opens the address.
#include <QLabel>
#include <QWidget>
#include <functional>

#include "mainwindow/main1.h"
#include "platform/view_host.h"

namespace tamsel {

class NewsLabel : public QLabel {
 public:
  NewsLabel(QWidget* parent, std::function<void()> onClick, std::function<void()> onMove = {});

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onClick_;
  std::function<void()> onMove_;
};

class NewsLineView : public QWidget {
 public:
  NewsLineView(Main1& model, ViewHost& host, QWidget* parent);
  void Refresh();

 private:
  Main1& model_;
  NewsLabel* heading_;
  NewsLabel* news_;
};

}  // namespace tamsel
