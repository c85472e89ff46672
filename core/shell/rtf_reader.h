#pragma once
// Reads the subset of RTF the help topics use: paragraphs, bold, italic,
// underline, font sizes and the colour table. Everything else is skipped, never
// refused: whatever the bytes, the result is a document, perhaps an empty one.
#include <filesystem>
#include <string_view>

#include "shell/styled_text.h"

namespace tamsel {

StyledDocument ReadRtf(std::string_view source);
// A missing or unreadable file reads as an empty document.
StyledDocument ReadRtfFile(const std::filesystem::path& file);

}  // namespace tamsel
