/*
 * Turns RTF bytes into a StyledDocument in one forward pass. Read calls ReadNext until the source
 * ends: braces push and pop a GroupState, a backslash goes through ReadControl, and text bytes,
 * escapes and named symbols meet in Character, which drops them, ends a colour entry or appends
 * them to paragraph_. Style and destination belong to the innermost group, but the colour table,
 * the count of characters to skip and the open paragraph are shared by all groups.
 */
#include "shell/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/ascii_case.h"

namespace tamsel {
namespace {

// Decides what Character does with a group's text. Once a group is set to Skip, nothing but its
// closing brace ends that.
enum class Destination { Text, ColourTable, Skip };

// What a group inherits from the group around it and gives up again at its "}".
struct GroupState {
  TextStyle style;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;  // characters that stand in for each \u character
};

// Groups the topics never show: their text would only be noise.
constexpr std::array<std::string_view, 21> kSkippedDestinations{
    "fonttbl", "stylesheet", "info",      "pict",         "object",  "header",    "headerl",
    "headerr", "headerf",    "footer",    "footerl",      "footerr", "footerf",   "listtable",
    "fldinst", "themedata",  "datastore", "latentstyles", "rsidtbl", "generator", "filetbl"};

// Windows-1252 for 0x80..0x9F; the rest of the byte range is Latin-1.
constexpr std::array<char32_t, 32> kWindows1252High{
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 400;
// Longer words are still consumed to their end but cut here, and a cut word matches none of the
// known names.
constexpr std::size_t kMaxWordLength = 32;
// Nine digits stay below the limit of a 32-bit int, negated or not; further digits are consumed
// and ignored.
constexpr int kMaxParameterDigits = 9;

// Byte 0x93 is entry 19 of the table, U+201C; 0xE9 lies outside it and stays U+00E9.
char32_t FromWindows1252(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char32_t{byte};
}

// U+2014 takes the three-byte branch and becomes E2 80 94.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int HexValue(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The help topics nest a few groups deep; real RTF rarely passes a hundred.
constexpr std::size_t kDeepestGroup = 256;

class RtfReader {
 public:
  // Only a view is kept, so the source must outlive the reader.
  explicit RtfReader(std::string_view source) : source_(source) {}

  StyledDocument Read() {
    while (at_ < source_.size()) ReadNext();
    // The last paragraph may lack a \par, so it is closed here. Trailing empty paragraphs then go,
    // while those in between stay as blank lines.
    EndParagraph();
    while (!document_.paragraphs.empty() && document_.paragraphs.back().runs.empty())
      document_.paragraphs.pop_back();
    return std::move(document_);
  }

 private:
  GroupState& Group() { return groups_.back(); }

  void ReadNext() {
    const char c = source_[at_++];
    switch (c) {
      case '{':
        // The new group starts as a copy of the one around it, so a skipped group's inner groups
        // are skipped too.
        if (groups_.size() < kDeepestGroup)
          groups_.push_back(Group());
        else
          ++beyondDeepest_;
        break;
      case '}':
        // The uncounted groups are the innermost, so they close first. Of 300 nested groups 255
        // get a state and 45 are counted; the first 45 closing braces only lower the count.
        if (beyondDeepest_ > 0)
          --beyondDeepest_;
        else if (groups_.size() > 1)
          groups_.pop_back();  // a stray "}" cannot close the document
        break;
      case '\\':
        ReadControl();
        break;
      case '\r':
      case '\n':
        break;
      default:
        // Where char is signed, bytes from 0x80 up are negative; the cast restores their value
        // before the table lookup.
        Character(FromWindows1252(static_cast<unsigned char>(c)));
    }
  }

  void ReadControl() {
    if (at_ >= source_.size()) return;
    const char c = source_[at_];
    // The letter is not consumed yet: ReadControlWord reads it again as the start of the word.
    if (IsAsciiLetter(c)) return ReadControlWord();
    ++at_;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        return Character(static_cast<char32_t>(c));
      case '\'':
        return ReadHexCharacter();
      case '~':
        return Character(0x00A0);
      case '_':
        return Character(U'-');
      case '*':
        Group().destination = Destination::Skip;  // an optional destination we do not know
        return;
      case '\r':
      case '\n':
        return Paragraph();
      default:
        return;  // "\-" and other symbols show nothing
    }
  }

  void ReadHexCharacter() {
    int value = 0;
    for (int digit = 0; digit < 2; ++digit) {
      if (at_ >= source_.size()) return;
      const int hex = HexValue(source_[at_]);
      // A bad digit is left in place and read next as ordinary text, and the escape itself yields
      // no character.
      if (hex < 0) return;
      value = value * 16 + hex;
      ++at_;
    }
    Character(FromWindows1252(static_cast<unsigned char>(value)));
  }

  void ReadControlWord() {
    std::string word;
    while (at_ < source_.size() && IsAsciiLetter(source_[at_])) {
      if (word.size() < kMaxWordLength) word += source_[at_];
      ++at_;
    }
    bool negative = false;
    // A minus belongs to the number only if a digit follows; otherwise it stays in the source as
    // text.
    if (at_ + 1 < source_.size() && source_[at_] == '-' && IsAsciiDigit(source_[at_ + 1])) {
      negative = true;
      ++at_;
    }
    bool hasParameter = false;
    int parameter = 0;
    for (int digits = 0; at_ < source_.size() && IsAsciiDigit(source_[at_]); ++at_, ++digits) {
      hasParameter = true;
      if (digits < kMaxParameterDigits) parameter = parameter * 10 + (source_[at_] - '0');
    }
    if (negative) parameter = -parameter;
    // One space ends the control word and is part of it; a second one is text.
    if (at_ < source_.size() && source_[at_] == ' ') ++at_;
    ControlWord(word, hasParameter, parameter);
  }

  void ControlWord(std::string_view word, bool hasParameter, int parameter) {
    // \b and \b1 switch bold on, \b0 switches it off.
    const bool on = !hasParameter || parameter != 0;
    TextStyle& style = Group().style;
    if (std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) !=
        kSkippedDestinations.end()) {
      Group().destination = Destination::Skip;
    } else if (word == "colortbl") {
      // A colour table inside a skipped group must stay skipped, or its entries would shift the
      // \cf indexes.
      if (Group().destination != Destination::Skip) Group().destination = Destination::ColourTable;
    } else if (word == "red" || word == "green" || word == "blue") {
      ColourComponent(word, parameter);
    } else if (word == "par") {
      Paragraph();
    } else if (word == "line") {
      Character(U'\n');
    } else if (word == "tab") {
      Character(U'\t');
    } else if (word == "b") {
      style.bold = on;
    } else if (word == "i") {
      style.italic = on;
    } else if (word == "ul") {
      style.underline = on;
    } else if (word == "ulnone") {
      style.underline = false;
    } else if (word == "plain") {
      style = TextStyle{};
    } else if (word == "fs") {
      // \fs without a number changes nothing; \fs0 gives 2 and \fs999 gives 400.
      if (hasParameter) style.halfPoints = std::clamp(parameter, kMinHalfPoints, kMaxHalfPoints);
    } else if (word == "cf") {
      style.colour = TableColour(parameter);
    } else if (word == "uc") {
      Group().unicodeSkip = std::clamp(parameter, 0, 4);
    } else if (word == "u") {
      UnicodeCharacter(parameter);
    } else {
      NamedCharacter(word);
    }
  }

  void NamedCharacter(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, char32_t>, 7> kNamed{{
        {"emdash", 0x2014},
        {"endash", 0x2013},
        {"bullet", 0x2022},
        {"lquote", 0x2018},
        {"rquote", 0x2019},
        {"ldblquote", 0x201C},
        {"rdblquote", 0x201D},
    }};
    // An unknown control word also ends up here, matches nothing and so shows nothing.
    for (const auto& [name, character] : kNamed)
      if (word == name) return Character(character);
  }

  // \uN gives a 16-bit code, negative above 32767; the characters after it stand
  // in for readers without Unicode, so they are dropped.
  void UnicodeCharacter(int parameter) {
    const int code = parameter < 0 ? parameter + 65536 : parameter;
    Character(code >= 0 && code < 65536 ? static_cast<char32_t>(code) : char32_t{0xFFFD});
    toSkip_ = Group().unicodeSkip;
  }

  void ColourComponent(std::string_view word, int parameter) {
    if (Group().destination != Destination::ColourTable) return;
    // The entry comes into being with its first component, so one without components stays empty
    // and means the view's own colour.
    Rgb& colour = pendingColour_ ? *pendingColour_ : pendingColour_.emplace();
    const int value = std::clamp(parameter, 0, 255);
    if (word == "red") colour.red = value;
    if (word == "green") colour.green = value;
    if (word == "blue") colour.blue = value;
  }

  std::optional<Rgb> TableColour(int index) const {
    // An index beyond the table falls back to the view's own text colour.
    if (index < 0 || static_cast<std::size_t>(index) >= colours_.size()) return std::nullopt;
    return colours_[index];
  }

  void Character(char32_t c) {
    if (toSkip_ > 0) {
      --toSkip_;
      return;
    }
    switch (Group().destination) {
      case Destination::Skip:
        return;
      case Destination::ColourTable:
        // In "\colortbl;\red255\green0\blue0;" the first semicolon stores an empty entry 0, the
        // second stores red as entry 1.
        if (c == U';') EndColour();
        return;
      case Destination::Text:
        break;
    }
    if (c == 0 || (c < 0x20 && c != U'\n' && c != U'\t') || c == 0x7F) return;
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // half of a pair we do not join
    std::vector<StyledRun>& runs = paragraph_.runs;
    // A run starts only when a character arrives in a new style, so style changes without text
    // between them leave no empty runs.
    if (runs.empty() || !(runs.back().style == Group().style)) runs.push_back({"", Group().style});
    AppendUtf8(runs.back().text, c);
  }

  void Paragraph() {
    // A \par inside a skipped group or the colour table must not split the visible paragraph.
    if (Group().destination != Destination::Text) return;
    toSkip_ = 0;
    EndParagraph();
  }

  void EndParagraph() {
    document_.paragraphs.push_back(std::move(paragraph_));
    // A moved-from paragraph has no guaranteed content, so it is reset before the next characters
    // arrive.
    paragraph_ = {};
  }

  void EndColour() {
    colours_.push_back(pendingColour_);
    pendingColour_.reset();
  }

  std::string_view source_;
  std::size_t at_ = 0;
  // The first state is the document's own and is never popped, so Group() always has one to
  // return.
  std::vector<GroupState> groups_{GroupState{}};
  // Groups opened past the deepest kept: read as part of the deepest one, so the
  // memory a file takes stays within a small multiple of its size.
  std::size_t beyondDeepest_ = 0;
  std::vector<std::optional<Rgb>> colours_;
  std::optional<Rgb> pendingColour_;  // the colour table entry being read; empty: "auto"
  int toSkip_ = 0;
  StyledParagraph paragraph_;
  StyledDocument document_;
};

}  // namespace

StyledDocument ReadRtf(std::string_view source) { return RtfReader(source).Read(); }

StyledDocument ReadRtfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The result owns its text, so the local buffer may go when this returns.
  return ReadRtf(source);
}

}  // namespace tamsel
