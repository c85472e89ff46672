#pragma once
// The saved-games window: its picture with Save, Load and Close drawn on it, the
// current game, the list of saved games and the title box for a new save.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <utility>
#include <vector>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "savegames/savingloading.h"
#include "supplies/hot_spot.h"

namespace tamsel {

class SavingloadingView final : public View {
 public:
  SavingloadingView(Savingloading& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing from the title bar is the cross.
  void CloseRequested() override;
  void showEvent(QShowEvent* event) override;

 private:
  void AddBoxes();
  void AddButtons();
  void AddPicture(const QRect& place, const Picture& picture);
  void ShowList();

  Savingloading& model_;
  ViewHost& host_;
  QLineEdit* currentgame_;
  QListWidget* gamelist_;
  QLineEdit* newgamet_;
  HotSpot* save_;
  std::vector<std::pair<PictureLabel*, const Picture*>> pictures_;
};

}  // namespace tamsel
