#pragma once
#include <typeindex>
#include <vector>

#include "platform/view_host.h"

namespace tamsel {

// A window of the game with the view that shows it.
struct ViewedWindow {
  std::type_index kind;
  void (*registerView)(ViewHost& host);
  void (*show)(WindowRegistry& windows);
  View* (*viewOf)(const ViewHost& host);
};

// Every window that has a view, each once: what RegisterViews registers, and what a
// test walks to reach every window of the game.
const std::vector<ViewedWindow>& ViewedWindows();

// Tells the host which view shows each window of the game.
void RegisterViews(ViewHost& host);

}  // namespace tamsel
