/*
 * Filters the application's events until a QWindow is exposed, then queues the work on the event
 * loop and retires the filter.
 */
#include "platform/after_first_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace tamsel {

namespace {

class FirstExposeWatcher final : public QObject {
 public:
  explicit FirstExposeWatcher(std::function<void()> work) : work_(std::move(work)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !work_) return false;
    const auto* window = qobject_cast<QWindow*>(watched);
    // An expose event also comes when a window is hidden.
    if (!window || !window->isExposed()) return false;
    // Let the window paint before the work starts.
    QTimer::singleShot(0, qApp, std::move(work_));
    // A moved-from std::function may still hold something; emptied, it makes the filter pass over
    // exposes that come before the deferred delete.
    work_ = nullptr;
    deleteLater();
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterFirstWindowShown(std::function<void()> work) {
  qApp->installEventFilter(new FirstExposeWatcher(std::move(work)));
}

}  // namespace tamsel
