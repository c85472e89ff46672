#include "platform/qt_http.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace tamsel {

void QtHttp::Get(const std::string& url, Reply onReply) {
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  request.setTransferTimeout(kTransferTimeoutMs);
  QNetworkReply* reply = network_.get(request);
  // Replies belong to the manager, so one still running when the port goes away
  // is dropped with it and never answers.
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
