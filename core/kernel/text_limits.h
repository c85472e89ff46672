#pragma once
// Text that comes from outside the game (typed by the player, fetched or read
// from a file), cut down to what the game can show and keep.
#include <cstddef>
#include <string>
#include <string_view>

namespace tamsel {

// Only the printable ASCII characters (blank to '~'), the first maxLength of them:
// what a line of a saved game can hold.
std::string PrintableAscii(std::string_view text, std::size_t maxLength);

// The UTF-8 text without control characters (and without bytes that are not
// UTF-8), its first maxCharacters characters; a character is never split.
std::string WithoutControlCharacters(std::string_view text, std::size_t maxCharacters);

}  // namespace tamsel
