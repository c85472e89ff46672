#pragma once
// The elements windows are made of, as the game sees them. Values that rules
// watch are Watched; the rest are plain state the views show.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/watched.h"

namespace tamsel {

using Text = Watched<std::string>;  // a text element or a label's caption
using Check = Watched<int>;         // a check element: 0 or 1

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

struct Label {
  explicit Label(std::string designCaption = {}, bool designVisible = true)
      : caption(std::move(designCaption)), visible(designVisible) {}
  Text caption;
  bool visible;
  std::string toolTip;
  std::optional<Rgb> foreColor;  // empty: the window's own text colour
};

struct Picture {
  explicit Picture(std::string designFile = {}, bool designVisible = true)
      : file(std::move(designFile)), visible(designVisible) {}
  std::string file;  // a game name such as "\skin\buttonsinfo1.bmp"; empty shows nothing
  bool visible;
  std::string toolTip;
};

struct CheckBox {
  explicit CheckBox(bool designEnabled = true) : enabled(designEnabled) {}
  Check value{0};
  bool enabled;
  bool visible = true;
};

struct ProgressBar {
  double value = 0;  // may hold fractions, like the moisture it mirrors
  Rgb bar;
  Rgb background;
};

struct Button {
  explicit Button(bool designEnabled = true) : enabled(designEnabled) {}
  bool enabled;
  bool visible = true;
};

// A tab control: the page in front and the title of each page.
struct TabControl {
  explicit TabControl(std::array<std::string, 3> designCaptions)
      : captions(std::move(designCaptions)) {}
  Watched<int> Tab{0};
  std::array<std::string, 3> captions;
};

// A list whose rows the player can select. Emptying it leaves no row selected.
struct ListBox {
  std::vector<std::string> items;
  int ListIndex = -1;  // the selected row, counted from 0; -1 when none is

  void Clear() {
    items.clear();
    ListIndex = -1;
  }
  // Selects the first row that reads exactly text; false, and no row selected, when none does.
  bool SelectText(const std::string& text) {
    const auto row = std::find(items.begin(), items.end(), text);
    ListIndex = row == items.end() ? -1 : static_cast<int>(row - items.begin());
    return ListIndex >= 0;
  }
};

// The drawn combo box: its list and the text it shows.
struct ComboBox {
  explicit ComboBox(bool designEnabled = true) : enabled(designEnabled) {}
  std::vector<std::string> list;
  std::string text;
  bool enabled;
};

// A slider's position. A slider shows no position outside its range, so whatever
// is written is first brought into it, and no rule ever reads another.
class SliderValue : private Watched<int> {
 public:
  SliderValue(const int& min, const int& max)
      : Watched<int>(std::clamp(0, min, max)), min_(min), max_(max) {}

  using Watched<int>::get;
  using Watched<int>::operator const int&;
  using Watched<int>::OnChange;

  void set(int value) { Watched<int>::set(std::clamp(value, min_, max_)); }
  SliderValue& operator=(int value) {
    set(value);
    return *this;
  }

 private:
  const int& min_;
  const int& max_;
};

// The drawn slider.
struct Slider {
  Slider(int designMin, int designMax, bool designEnabled = true)
      : min(designMin), max(designMax), enabled(designEnabled) {}
  int min, max;
  SliderValue value{min, max};
  bool enabled;
  bool visible = true;
  std::string toolTip;
};

template <class Element, std::size_t... Index, class... DesignValues>
std::array<Element, sizeof...(Index)> RepeatEach(std::index_sequence<Index...>,
                                                 const DesignValues&... design) {
  return {((void)Index, Element(design...))...};
}

// N of an element, each made from the same design values.
template <std::size_t N, class Element, class... DesignValues>
std::array<Element, N> Repeat(const DesignValues&... design) {
  return RepeatEach<Element>(std::make_index_sequence<N>(), design...);
}

// Three of an element, one per plant slot.
template <class Element, class... DesignValues>
std::array<Element, 3> PerSlot(const DesignValues&... design) {
  return Repeat<3, Element>(design...);
}

}  // namespace tamsel
