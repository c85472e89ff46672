#include "platform/qt_http.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace tamsel {

// A request still running when the game closes must not answer into a game
// that is gone.
QtHttp::~QtHttp() {
  for (QNetworkReply* reply : network_.findChildren<QNetworkReply*>()) reply->disconnect();
}

void QtHttp::Get(const std::string& url, Reply onReply) {
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  request.setTransferTimeout(kTransferTimeoutMs);
  QNetworkReply* reply = network_.get(request);
  QObject::connect(reply, &QNetworkReply::finished, reply,
                   [this, reply, onReply = std::move(onReply)] {
                     const std::string body = reply->error() == QNetworkReply::NoError
                                                  ? reply->readAll().toStdString()
                                                  : std::string();
                     reply->deleteLater();
                     dispatch_([&] { onReply(body); });
                   });
}

}  // namespace tamsel
