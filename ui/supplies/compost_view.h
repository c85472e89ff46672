#pragma once
// The potting dialog: its picture with the hot spots drawn on it, and over it the
// bag names with their options, the pot sizes with their counts and the additives.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "supplies/compost.h"
#include "supplies/hot_spot.h"

namespace tamsel {

class CompostView final : public View {
 public:
  CompostView(Compost& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing from the title bar is the close cross.
  void CloseRequested() override;

 private:
  // A hot spot over the picture: its pressed picture lies under it.
  HotSpot* Spot(const QString& name, const QRect& place, Picture& pressed,
                std::function<void()> click);
  PictureLabel* ShownPicture(const QRect& place, const Picture& picture);
  QRadioButton* Option(const QString& name, const QString& caption, const QRect& place,
                       CheckBox& option);
  QLineEdit* ReadOnlyBox(const QString& name, const QRect& place);
  QCheckBox* Additive(const char* name, const QString& caption, const QRect& place,
                      CheckBox Compost::*box);

  Compost& model_;
  ViewHost& host_;
  // Every picture of the window with the element it shows.
  std::vector<std::pair<PictureLabel*, const Picture*>> pictures_;
  std::array<QRadioButton*, kCompostBagPlaces> typeselect_{};
  std::array<QLineEdit*, kCompostBagPlaces> stype_{};
  std::array<HotSpot*, kCompostBagPlaces> dis_{};
  std::array<QRadioButton*, kPotSizeCount> potsizes_{};
  std::array<QLineEdit*, kPotSizeCount> numpots_{};
  QCheckBox *addverm_, *addperl_;
};

}  // namespace tamsel
