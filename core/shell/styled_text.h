#pragma once
// A help topic as styled text: paragraphs of runs, each run one style. What the
// RTF reader makes and the help window shows.
#include <optional>
#include <string>
#include <vector>

#include "kernel/elements.h"

namespace tamsel {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 24;        // the font size in half points, as RTF counts it
  std::optional<Rgb> colour;  // empty: the view's own text colour
  bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
  std::string text;  // UTF-8; "\n" is a line break, "\t" a tab
  TextStyle style;
  bool operator==(const StyledRun&) const = default;
};

struct StyledParagraph {
  std::vector<StyledRun> runs;
  bool operator==(const StyledParagraph&) const = default;
};

struct StyledDocument {
  std::vector<StyledParagraph> paragraphs;
  bool operator==(const StyledDocument&) const = default;
  bool empty() const { return paragraphs.empty(); }
};

}  // namespace tamsel
