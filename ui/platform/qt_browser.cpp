/*
 * Hands the address to the desktop's handler; the result is dropped.
 */
#include "platform/qt_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace tamsel {

void QtBrowser::Open(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace tamsel
