/*
 * Shows a text in a modal box, blocking until it is closed.
 */
#pragma once
#include "kernel/ports.h"

namespace tamsel {

class QtSystemMessage final : public SystemMessagePort {
 public:
  void Show(const std::string& text) override;
};

}  // namespace tamsel
