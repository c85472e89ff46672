#pragma once
// The stash window: its picture with the buttons drawn on it, the female plants
// to harvest along the top, the ten stash rows on the left below them, and the
// market board with the strain and grams to buy on the right.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <array>

#include "harvest/stashharvest.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "supplies/hot_spot.h"
#include "widgets/element_combo.h"

namespace tamsel {

class StashharvestView final : public View {
 public:
  StashharvestView(Stashharvest& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing from the title bar is the cross.
  void CloseRequested() override;

 private:
  void AddFemaleRow(int slot);
  void AddStashRow(int row);
  void AddBoard();
  void AddButtons();
  void ShowBoard();

  Stashharvest& model_;
  ViewHost& host_;
  std::array<QLineEdit*, 3> femname_{};
  std::array<QLabel*, 3> pweight_{};
  std::array<HotSpot*, 3> harvest_{};
  std::array<PictureLabel*, 3> harvestimage_{};
  std::array<QRadioButton*, kStashRows> selectme_{};
  std::array<QLineEdit*, kStashRows> strain_{};
  std::array<QLabel*, kStashRows> sweight_{};
  std::array<QLabel*, kStashRows> pricepaid_{};
  QListWidget *List1_, *List2_, *List3_;
  ElementCombo* strainlist_;
  QLineEdit* amount_;
  PictureLabel* AddPressedSpot(const char* name, const QRect& place, void (Stashharvest::*down)(),
                               void (Stashharvest::*up)(), void (Stashharvest::*click)());
  PictureLabel* closeimage_;
  PictureLabel *buyimage_, *sellimage_, *sellallimage_;
  PictureLabel* crossoff_;
};

}  // namespace tamsel
