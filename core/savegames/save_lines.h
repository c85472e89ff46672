#pragma once
// The lines of a saved game: one value of the game per line, in a fixed order,
// each written in the form of its kind. Saving reads each element through its
// window (a window not yet loaded comes up with its design values); loading
// writes them back through the same table.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "economy/objectives.h"
#include "kernel/elements.h"

namespace tamsel {

class Game;

inline constexpr int kSavedGameLines = 448;

// The colour a title's text shows, as the signed 32-bit number of the file:
// white, or the system's button-text colour &H80000012.
inline constexpr int kWhite = 16777215;
inline constexpr int kButtonTextColour = -2147483630;

enum class LineKind { Text, Count, Flag, Long, Single };

// The element a line holds: a text (a text box, a caption, a tab title), a check
// value or tab index, an enabled or bold flag, a slider position, a title's
// colour, a progress bar position, or the constant end mark.
using LineElement = std::variant<Text*, std::string*, Check*, bool*, SliderValue*, TitleColour*,
                                 double*, std::string_view>;

LineKind KindOf(const LineElement& element);

// Visits the lines in order with their numbers, counted from 1.
void ForEachSaveLine(Game& game,
                     const std::function<void(int number, const LineElement& element)>& visit);

// The text of a line as the file holds it.
std::string LineText(const LineElement& element);

// The kind of a line by its number, counted from 1, without touching any window.
LineKind KindOfLine(int number);

// Whether a text reads back as a value of the line's kind (a check value 0 or 1,
// "True" or "False", a 32-bit whole number, a bar position in 0..100, any text for
// a text) and as a value its element can reach in play: numbers finite and in
// range, texts of printable ASCII as long as their boxes allow.
bool LineReadable(int number, std::string_view text);

// Writes a line that LineReadable accepts back into its element; the element's
// change rule runs as for any other write.
void RestoreLine(const LineElement& element, const std::string& text);

// The plain lines of the game as it stands. Moves the progress bar of the
// progress window through its steps on the way.
std::vector<std::string> BuildSaveLines(Game& game);

}  // namespace tamsel
