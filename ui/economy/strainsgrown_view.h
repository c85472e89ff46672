#pragma once
// The strains-grown window: its picture with the heading and the fifteen strain
// names laid over it, bold for each strain grown.
#include <QLabel>
#include <array>
#include <utility>
#include <vector>

#include "economy/strainsgrown.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"

namespace tamsel {

class StrainsgrownView final : public View {
 public:
  StrainsgrownView(Strainsgrown& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing from the title bar is the close cross.
  void CloseRequested() override;

 private:
  void ShownPicture(const QRect& place, const Picture& picture);

  Strainsgrown& model_;
  ViewHost& host_;
  std::vector<std::pair<PictureLabel*, const Picture*>> pictures_;
  std::array<QLabel*, kStockStrainCount> names_{};
};

}  // namespace tamsel
