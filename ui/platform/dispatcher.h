#pragma once
// How something the desktop reports (a timer, a network reply) reaches the core:
// the view host runs the handler and then brings the views up to date.
#include <functional>

namespace tamsel {

using Dispatcher = std::function<void(const std::function<void()>& handler)>;

inline void RunDirectly(const std::function<void()>& handler) { handler(); }

}  // namespace tamsel
