#pragma once
// A picture a drawn control shows: its game name and its size in pixels. The
// core lays the control out from the size; the UI loads the file to paint it.
#include <string>

namespace tamsel {

struct ControlPicture {
  std::string file;  // empty: no picture
  int width = 0, height = 0;

  bool empty() const { return file.empty(); }
  bool operator==(const ControlPicture&) const = default;
};

}  // namespace tamsel
