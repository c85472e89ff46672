#pragma once
// The breeding lab: its picture with the buttons drawn on it, the female places
// with their Pollinate hot spots, the male places and the bred strains laid over it.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "harvest/breedinglab.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "supplies/hot_spot.h"

namespace tamsel {

class BreedinglabView final : public View {
 public:
  BreedinglabView(Breedinglab& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing from the title bar is the cross.
  void CloseRequested() override;

 private:
  void AddFemalePlace(int slot);
  void AddMalePlaces();
  void AddBredPlaces();
  void AddButtons();
  QRadioButton* AddOption(const QString& name, const QRect& place, std::function<void()> click);
  PictureLabel* ShownPicture(const QRect& place, const Picture& picture);
  HotSpot* PressedSpot(const QString& name, const QRect& place, std::function<void()> down,
                       std::function<void()> up, std::function<void()> click);

  Breedinglab& model_;
  ViewHost& host_;
  std::vector<std::pair<PictureLabel*, const Picture*>> pictures_;
  std::array<QLineEdit*, 3> femnem_{};
  std::array<HotSpot*, 3> pollinate_{};
  std::array<PictureLabel*, 3> pollinateOff_{};
  std::array<QRadioButton*, kMalePlaces> selecta_{};
  std::array<QLineEdit*, kMalePlaces> pname_{};
  std::array<QRadioButton*, kBredPlaces> newstrains_{};
  std::array<QLineEdit*, kBredPlaces> newname_{};
  std::array<QLabel*, kBredPlaces> nnamemix_{};
};

}  // namespace tamsel
