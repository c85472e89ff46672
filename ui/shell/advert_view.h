#pragma once
// The exit advert. Until it has its pictures and its timer, showing it ends the
// program at once.
#include <QCoreApplication>
#include <QTimer>

#include "platform/view_host.h"
#include "shell/advert.h"

namespace tamsel {

class AdvertView final : public View {
 public:
  AdvertView(Advert&, ViewHost&) {
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(1, 1);
  }
  void Refresh() override {
    // Once the handler that showed it has finished.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
  }
};

}  // namespace tamsel
