#pragma once
// What a line of a saved game may hold beyond its kind: the values its element
// can reach in play. A file is edited or damaged outside the game, so a loaded
// line is held to the limits the player's input and the game's own rules have:
// numbers finite and in range, texts as long as their boxes allow, and nothing
// outside printable ASCII anywhere.
#include <cstddef>
#include <string_view>

namespace tamsel {

enum class LimitForm {
  None,        // any text: lines that are not restored, and checks and flags
  Printable,   // printable ASCII, at most `length` characters
  Characters,  // only the characters of `characters`, at most `length` of them
  Number,      // a decimal in low..high (thousands grouping allowed, no exponent)
  Word,        // one of `words`
  Rule,        // a text `rule` accepts: a rule the save keeps to as well
};

struct LineLimit {
  LimitForm form = LimitForm::None;
  std::size_t length = 0;
  std::string_view characters{};
  double low = 0;
  double high = 0;
  bool whole = false;
  // The words of a word line, or the texts a number line may hold besides its
  // numbers, separated by '|' ("" is the empty text, "|na" the empty text or "na").
  std::string_view words{};
  bool orWords = false;
  bool (*rule)(std::string_view) = nullptr;

  // The same limit, also allowing the words.
  constexpr LineLimit Or(std::string_view alsoAllowed) const {
    LineLimit limit = *this;
    limit.words = alsoAllowed;
    limit.orWords = true;
    return limit;
  }
};

constexpr LineLimit Unchecked() { return {}; }
constexpr LineLimit Printable(std::size_t length) {
  return {.form = LimitForm::Printable, .length = length};
}
constexpr LineLimit OnlyOf(std::string_view characters, std::size_t length) {
  return {.form = LimitForm::Characters, .length = length, .characters = characters};
}
constexpr LineLimit Number(double low, double high) {
  return {.form = LimitForm::Number, .low = low, .high = high};
}
constexpr LineLimit Whole(double low, double high) {
  return {.form = LimitForm::Number, .low = low, .high = high, .whole = true};
}
constexpr LineLimit Words(std::string_view words) {
  return {.form = LimitForm::Word, .words = words};
}
constexpr LineLimit Satisfies(bool (*rule)(std::string_view)) {
  return {.form = LimitForm::Rule, .rule = rule};
}

// Whether the text keeps to the limit, exactly as it stands.
bool WithinLimit(const LineLimit& limit, std::string_view text);

}  // namespace tamsel
