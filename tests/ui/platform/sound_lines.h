#pragma once
// Counting what the game tells the player about its sound output.
#include <QString>
#include <QtGlobal>

namespace tamsel {

// Counts the game's "sound output was lost" and "is back" lines while it lives, and passes
// every line on.
class SoundLines {
 public:
  SoundLines() {
    lost_ = back_ = 0;
    previous_ = qInstallMessageHandler(Count);
  }
  ~SoundLines() { qInstallMessageHandler(previous_); }
  int lost() const { return lost_; }
  int back() const { return back_; }

 private:
  static void Count(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("sound output was lost")) ++lost_;
    if (message.contains("sound output is back")) ++back_;
    if (previous_) previous_(type, context, message);
  }
  static inline int lost_ = 0;
  static inline int back_ = 0;
  static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace tamsel
