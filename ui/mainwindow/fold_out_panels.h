#pragma once
// The main window's three fold-out panels beside the plant tabs, with the tabs
// that open them. The panel frames, the pots and two of the tabs are drawn here;
// the sliders are drawn ones.
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/main1.h"
#include "platform/view_host.h"
#include "widgets/element_slider.h"

namespace tamsel {

// A picture element of the panels: the file it names, or a face drawn here when
// it names none; a click runs its handler.
class PanelPicture : public QWidget {
 public:
  using Face = std::function<void(QPainter&, QRect)>;
  PanelPicture(QWidget* parent, Face face, std::function<void()> onClick);
  void Show(const Folders& folders, const Picture& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Face face_;
  std::function<void()> onClick_;
  std::string shown_;
  bool loaded_ = false;
  QPixmap picture_;
};

class FoldOutPanels {
 public:
  // The widgets become children of the main window's view.
  FoldOutPanels(Main1& model, ViewHost& host, QWidget& window);
  void Refresh();

 private:
  void AddPicture(const char* name, QRect place, Picture& picture, PanelPicture::Face face = {},
                  void (Main1::*click)() = nullptr);
  ElementSlider* AddSlider(const char* name, QRect place, Slider& slider, const SliderLook& look);
  // A small label is a slider's scale.
  void AddLabel(const char* name, QRect place, Label& label, bool small = false);

  Main1& model_;
  ViewHost& host_;
  QWidget& window_;
  std::vector<std::pair<PanelPicture*, const Picture*>> pictures_;
  std::vector<ElementSlider*> sliders_;
  std::vector<std::pair<QLabel*, const Label*>> labels_;
};

}  // namespace tamsel
