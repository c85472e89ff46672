#pragma once
// One page of the plant tabs: the three header titles and the read-outs of its slot.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QWidget>
#include <array>

#include "mainwindow/main1.h"
#include "platform/click_label.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "widgets/element_combo.h"

namespace tamsel {

class PlantPage : public QWidget {
 public:
  PlantPage(Main1& model, ViewHost& host, int slot);
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const std::array<Label, 3>& Headers() const;

  Main1& model_;
  ViewHost& host_;
  const int slot_;
  std::array<ClickLabel*, 3> headers_{};
  PictureLabel* picture_;
  QLabel* loading_;
  QLabel* name_;
  QLabel* stage_;
  QLabel* ph_;
  QLabel* height_;
  QLabel* potency_;
  QLabel* weight_;
  QLabel* percent_;
  QLabel* pot_;
  QProgressBar* health_;
  QCheckBox* select_;
  QListWidget* water_;
  PictureLabel* sex_;
  PictureLabel* problem_;
  ElementCombo* source_;  // the lamp chooser
  ElementCombo* cycle_;   // the light-cycle chooser
};

}  // namespace tamsel
