/*
 * Implements the game's browser port on top of Qt.
 */
#pragma once
#include "kernel/ports.h"

namespace tamsel {

class QtBrowser final : public BrowserPort {
 public:
  void Open(const std::string& url) override;
};

}  // namespace tamsel
