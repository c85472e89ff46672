#include "kernel/text_limits.h"

namespace tamsel {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence a byte starts, or 0 when it starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The second byte of a sequence, narrowed where the lead byte allows overlong
// forms, surrogates or code points beyond U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
  if (lead == 0xE0) return second >= 0xA0;
  if (lead == 0xED) return second < 0xA0;
  if (lead == 0xF0) return second >= 0x90;
  if (lead == 0xF4) return second < 0x90;
  return true;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, "\xC2\x80" to "\xC2\x9F").
bool IsControl(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return first < 0x20 || first == 0x7F;
  return first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::string PrintableAscii(std::string_view text, std::size_t maxLength) {
  std::string kept;
  for (const char c : text) {
    if (kept.size() == maxLength) break;
    if (c >= ' ' && c <= '~') kept += c;
  }
  return kept;
}

std::string WithoutControlCharacters(std::string_view text, std::size_t maxCharacters) {
  std::string kept;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size() && characters < maxCharacters;) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = SequenceLength(lead);
    for (std::size_t k = 1; k < length; ++k)
      if (i + k >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i + k])))
        length = 0;
    if (length > 1 && !SecondByteFits(lead, static_cast<unsigned char>(text[i + 1]))) length = 0;
    if (length == 0) {  // not UTF-8: the byte is dropped
      ++i;
      continue;
    }
    const std::string_view character = text.substr(i, length);
    i += length;
    if (IsControl(character)) continue;
    kept += character;
    ++characters;
  }
  return kept;
}

}  // namespace tamsel
