#pragma once
// "Data Storage": the store the game never shows, opened by the administrator's
// code. It lists each plant slot's hidden figures.
#include <QPlainTextEdit>

#include "platform/view_host.h"
#include "store/data.h"

namespace tamsel {

class DataView final : public View {
 public:
  DataView(Data& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing it only hides it; it holds the game.
  void CloseRequested() override;

 private:
  Data& model_;
  ViewHost& host_;
  QPlainTextEdit* figures_;
};

}  // namespace tamsel
