#pragma once
#include <QLabel>
#include <QTabWidget>
#include <array>
#include <functional>
#include <memory>

#include "mainwindow/fold_out_panels.h"
#include "mainwindow/main1.h"
#include "mainwindow/news_line_view.h"
#include "mainwindow/plant_page.h"
#include "mainwindow/side_button_strip.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"

namespace tamsel {

// The main window: the side buttons, the news line, the three plant tabs with the
// fold-out panels beside them, the "+ 12:00" control and the advice line.
class Main1View final : public View {
 public:
  Main1View(Main1& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::ScreenCentre; }
  std::function<void()> GotFocusRule() override;

  SideButtonSpot& StepButton() { return *step_; }
  SideButtonStrip& SideButtons() { return *sideButtons_; }

 protected:
  // Closing it from the desktop leaves the game the way File > Exit does.
  void CloseRequested() override;

 private:
  Main1& model_;
  ViewHost& host_;
  QTabWidget* plants_;
  std::array<PlantPage*, 3> pages_{};
  SideButtonSpot* step_;
  Picture stepPicture_{"\\art\\plus12.bmp"};
  PictureLabel* adviceIcon_;
  QLabel* advice_;
  QLabel* stash_;
  QLabel* cash_;
  SideButtonStrip* sideButtons_;
  NewsLineView* news_;
  std::unique_ptr<FoldOutPanels> panels_;
};

}  // namespace tamsel
