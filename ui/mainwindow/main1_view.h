#pragma once
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <array>

#include "mainwindow/main1.h"
#include "mainwindow/plant_page.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"

namespace tamsel {

// The main window: the three plant tabs, the "+ 12:00" control and the advice line.
class Main1View final : public View {
 public:
  Main1View(Main1& model, ViewHost& host);
  void Refresh() override;

  QPushButton& StepButton() { return *step_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  Main1& model_;
  ViewHost& host_;
  QTabWidget* plants_;
  std::array<PlantPage*, 3> pages_{};
  QPushButton* step_;
  PictureLabel* adviceIcon_;
  QLabel* advice_;
  QLabel* stash_;
  QLabel* cash_;
};

}  // namespace tamsel
