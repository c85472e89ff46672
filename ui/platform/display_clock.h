#pragma once
#include <QAbstractNativeEventFilter>
#include <cstdint>

namespace tamsel {

// The X display's time as the program last heard it, from the events that carry it and
// move the program's own stamp: the player's input, property changes of its windows and
// the window manager's WM_TAKE_FOCUS. The program
// stamps what it asks of the window manager with that time, and the window manager moves
// the keyboard stamped so; a change of the keyboard the program makes itself is stamped
// the same, so neither a later ask's answer nor the window manager's latest move is taken
// for older than it. Without an X display, or before any event, it is "now" (zero).
class DisplayClock final : public QAbstractNativeEventFilter {
 public:
  DisplayClock();
  DisplayClock(const DisplayClock&) = delete;
  DisplayClock& operator=(const DisplayClock&) = delete;
  ~DisplayClock() override;

  std::uint32_t Now() const { return now_; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  void Heard(std::uint32_t time);

  std::uint32_t now_ = 0;
  std::uint8_t inputExtension_ = 0;  // the XInput extension's events, 0 if there is none
  std::uint32_t protocols_ = 0;      // the atom WM_PROTOCOLS
};

}  // namespace tamsel
