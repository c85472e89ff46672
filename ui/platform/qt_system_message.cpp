#include "platform/qt_system_message.h"

#include <QMessageBox>

namespace tamsel {

void QtSystemMessage::Show(const std::string& text) {
  // No title of its own: the desktop shows the application's name.
  QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace tamsel
