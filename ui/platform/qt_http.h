#pragma once
#include <QNetworkAccessManager>

#include "kernel/ports.h"
#include "platform/dispatcher.h"

namespace tamsel {

// Requests run in the background on the GUI thread's event loop; the reply is
// handed to the core through the dispatcher, so the views show what it changed.
class QtHttp final : public HttpPort {
 public:
  ~QtHttp() override;
  void Get(const std::string& url, Reply onReply) override;
  void RouteThrough(Dispatcher dispatch) { dispatch_ = std::move(dispatch); }

 private:
  static constexpr int kTransferTimeoutMs = 5000;
  QNetworkAccessManager network_;
  Dispatcher dispatch_ = RunDirectly;
};

}  // namespace tamsel
