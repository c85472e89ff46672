/*
 * Turns a game into the 448 plain lines of a saved game, and judges and writes back single lines,
 * all from one compile-time table of runs. ForEachSaveLine walks the table in order and fetches
 * each element from its window; BuildSaveLines formats the elements and moves the progress bar.
 * LineReadable looks up a rule by line number alone, so a text can be judged with no game at hand.
 * RestoreLine parses and stores a text, and relies on LineReadable having accepted it. Lines carry
 * no label, so position in the table is all that identifies them.
 */
#include "savegames/save_lines.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/strainsgrown.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "kernel/clean_string.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/newgame.h"
#include "savegames/line_limits.h"
#include "savegames/savingloading.h"
#include "shell/blank.h"
#include "shell/loading.h"
#include "store/data.h"
#include "supplies/compost.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

// A run of lines: how many, the element of the i-th of them, and what they may hold.
struct LineRun {
  int count;
  // A plain function pointer keeps the run a constant that a constexpr array can hold. Nothing of
  // the game is touched until it is called, so kind and limit can be read without a game.
  LineElement (*element)(Game& game, int i);
  LineKind kind;
  LineLimit limit;
};

// Bounds no game reaches, for values that grow with play: the clock moves 24 hours
// a day, and the lender takes a cut from cash at 9,999,999. Cash never falls below
// 0.00 in play (every purchase and payment is refused beyond it), and the cash rule
// holds a negative amount for an error.
constexpr double kHourBound = 1e9;
constexpr double kCountBound = 1e9;
constexpr double kGramBound = 1e9;
constexpr double kMoneyBound = 1e7;
constexpr double kPriceBound = 1e6;
// The longest stock strain name has 17 letters, a bred one 10, a superstrain "STR" and
// its value; a cross is "female x male".
constexpr std::size_t kStrainNameLength = 20;
// Two names of 20 and the three characters of " x " make 43.
constexpr std::size_t kCrossNameLength = 2 * kStrainNameLength + 3;
// The game's own captions: stages, pot sizes, lamps, light cycles, "Day 12".
constexpr std::size_t kCaptionLength = 64;
// The first plant tab shows its day label with the day phase, " (Night)" at the
// longest, and the load brings that tab to the front: the caption must still fit.
constexpr std::size_t kDayLabelLength = kCaptionLength - std::string_view(" (Night)").size();
constexpr int kLongestCountdown = 120;  // the last payment's 60 days
constexpr std::string_view kPictureFolderCharacters =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Check values and flags are held to their kind alone.
constexpr LineLimit kCheck = Unchecked();
constexpr LineLimit kFlag = Unchecked();
constexpr LineLimit kTitle = Satisfies(IsSavedGameTitle);
constexpr LineLimit kStrainName = Printable(kStrainNameLength);
constexpr LineLimit kBredName = OnlyOf(kLetters, kBredNameLength);
constexpr LineLimit kCrossName = Printable(kCrossNameLength);
constexpr LineLimit kCaption = Printable(kCaptionLength);
// Counters the rules move both ways.
constexpr LineLimit kCounter = Number(-kCountBound, kCountBound);
constexpr LineLimit kPrice = Number(0, kPriceBound);
constexpr LineLimit kAcidity = Number(0, 14);
constexpr LineLimit kHealthBar = Whole(0, 100);
constexpr LineLimit kLampCode = Whole(0, 99);
// White, or the system's button-text colour.
constexpr LineLimit kTitleColour = Words("16777215|-2147483630");

template <class W>
W& Of(Game& game) {
  return game.windows.Get<W>();
}

// std::visit needs an overload for every alternative of LineElement, here and in LineFormatter and
// LineRestorer, so a new alternative goes into all three. The pointers are told apart by type and
// not followed, which lets kKindOfElement pass null ones.
struct KindFinder {
  constexpr LineKind operator()(const Text*) const { return LineKind::Text; }
  constexpr LineKind operator()(const std::string*) const { return LineKind::Text; }
  constexpr LineKind operator()(std::string_view) const { return LineKind::Text; }
  constexpr LineKind operator()(const Check*) const { return LineKind::Count; }
  constexpr LineKind operator()(const bool*) const { return LineKind::Flag; }
  constexpr LineKind operator()(const SliderValue*) const { return LineKind::Long; }
  constexpr LineKind operator()(const TitleColour*) const { return LineKind::Long; }
  constexpr LineKind operator()(const double*) const { return LineKind::Single; }
};

// The kind follows from the element's type alone, so it is known without a game.
template <class Element>
constexpr LineKind kKindOfElement = std::visit(KindFinder{}, LineElement(Element{}));

// The ElementOf argument serves only to deduce its type. A lambda without captures can be default
// constructed in C++20, so the inner lambda makes a fresh one with ElementOf{} and, capturing
// nothing itself, converts to the function pointer in LineRun.
template <class ElementOf>
constexpr LineRun MakeRun(int count, ElementOf, LineLimit limit) {
  return {count, [](Game& game, int i) -> LineElement { return ElementOf{}(game, i); },
          kKindOfElement<std::invoke_result_t<ElementOf, Game&, int>>, limit};
}

// Wraps expr in a lambda that supplies the names game and i, so no element is looked up while the
// table is built. One-line runs ignore i and the end mark ignores game too, hence maybe_unused. A
// comma in expr outside parentheses would split the macro's arguments.
#define LINES(n, expr, limit) \
  MakeRun(                    \
      n, []([[maybe_unused]] Game& game, [[maybe_unused]] int i) { return expr; }, limit)

constexpr std::array kRuns{
    LINES(10, &Of<Savingloading>(game).listd[i], Unchecked()),
    LINES(1, &Of<Savingloading>(game).currentgame, kTitle),
    LINES(5, &Of<Breedinglab>(game).pname[i].caption, kStrainName),
    LINES(1, &Of<Breedinglab>(game).pname[4].caption, kStrainName),
    LINES(3, &Of<Breedinglab>(game).femnem[i].caption, kStrainName),
    LINES(5, &Of<Breedinglab>(game).newname[i], kBredName),
    LINES(5, &Of<Breedinglab>(game).nnamemix[i].caption, kCrossName),
    LINES(3, &Of<Breedinglab>(game).beenpoll[i].value, kCheck),
    LINES(5, &Of<Breedinglab>(game).beenamed[i].value, kCheck),
    LINES(5, &Of<Compost>(game).stype[i], kCaption),
    LINES(5, &Of<Compost>(game).contents[i].caption, kCaption),
    LINES(4, &Of<Compost>(game).numpots[i], Whole(0, kCountBound)),
    LINES(1, &Of<Compost>(game).thepotsize, kCaption),
    LINES(1, &Of<Compost>(game).minussoil, Number(0, kCountBound)),
    LINES(1, &Of<Compost>(game).addverm.enabled, kFlag),
    LINES(1, &Of<Compost>(game).addperl.enabled, kFlag),
    LINES(5, &Of<Compost>(game).typen[i], Number(0, kCountBound)),
    LINES(5, &Of<Compost>(game).sph[i], kAcidity),
    LINES(5, &Of<Compost>(game).soilleft[i], kCounter),
    LINES(5, &Of<Compost>(game).dislect[i], kCheck),
    LINES(1, &Of<Data>(game).time, Whole(0, kHourBound)),
    LINES(3, &Of<Data>(game).veg[i], Number(0, kHourBound)),
    LINES(3, &Of<Data>(game).unplant[i], Number(0, kHourBound)),
    LINES(1, &Of<Data>(game).username, Printable(Newgame::kUsernameLength)),
    LINES(1, &Of<Data>(game).storelight, kCaption),
    LINES(1, &Of<Data>(game).phtest, Words("yes|no")),
    LINES(1, &Of<Data>(game).gametype, Words("full|sim")),
    LINES(1, &Of<Data>(game).AMPM, Words("Day|Night")),
    LINES(1, &Of<Data>(game).growcomp, kCheck),
    LINES(1, &Of<Data>(game).oddeven, kCheck),
    LINES(1, &Of<Data>(game).phtester, kCheck),
    LINES(3, &Of<Data>(game).potsize[i], kCaption),
    LINES(3, &Of<Data>(game).ph[i], kAcidity.Or("na")),
    LINES(3, &Of<Data>(game).pstart[i], Number(0, kHourBound)),
    LINES(3, &Of<Data>(game).verm[i], kCheck),
    LINES(3, &Of<Data>(game).perl[i], kCheck),
    LINES(3, &Of<Data>(game).clearplant[i], kCheck),
    LINES(3, &Of<Data>(game).pgerm[i], Number(0, kHourBound).Or("DUD")),
    LINES(3, &Of<Data>(game).germcountdown[i], kCounter.Or("na")),
    LINES(kStrainPriceCount, &Of<Data>(game).strain[i], kPrice),
    LINES(3, &Of<Data>(game).cal[i], kCounter.Or("na")),
    LINES(3, &Of<Data>(game).nit[i], kCounter.Or("na")),
    LINES(3, &Of<Data>(game).pho[i], kCounter.Or("na")),
    LINES(3, &Of<Data>(game).pot[i], kCounter.Or("na")),
    LINES(3, &Of<Data>(game).caladd[i], kCounter.Or("na")),
    LINES(3, &Of<Data>(game).nitadd[i], kCounter.Or("na")),
    LINES(3, &Of<Data>(game).phoadd[i], kCounter.Or("na")),
    LINES(3, &Of<Data>(game).potadd[i], kCounter.Or("na")),
    LINES(3, &Of<Data>(game).daysflowering[i], Number(0, kHourBound)),
    LINES(3, &Of<Data>(game).waterlevel[i], kCounter),
    LINES(3, &Of<Data>(game).ppercent[i], Number(0, kCountBound).Or("na")),
    LINES(3, &Of<Data>(game).rating[i], Number(0, kCountBound)),
    LINES(3, &Of<Data>(game).phealth[i], Number(0, 100)),
    LINES(3, &Of<Data>(game).psex[i], kCaption),
    LINES(3, &Of<Data>(game).caldef[i], kCheck),
    LINES(3, &Of<Data>(game).nitdef[i], kCheck),
    LINES(3, &Of<Data>(game).phodef[i], kCheck),
    LINES(3, &Of<Data>(game).potdef[i], kCheck),
    LINES(3, &Of<Data>(game).previousnum[i], Number(0, kCountBound)),
    LINES(3, &Of<Data>(game).blocker[i], kCheck),
    LINES(3, &Of<Data>(game).fem[i], kCrossName),
    LINES(3, &Of<Data>(game).pcount[i], Number(0, kCountBound)),
    LINES(1, &Of<Data>(game).standardvalue, kPrice),
    LINES(1, &Of<Data>(game).nutedecreasecount, kCounter),
    LINES(3, &Of<Data>(game).heatstresscount[i], kCounter),
    LINES(3, &Of<Data>(game).heatstress[i], kCheck),
    LINES(3, &Of<Data>(game).nutrientburn[i], kCheck),
    LINES(3, &Of<Data>(game).nutrientburncount[i], kCounter),
    LINES(3, &Of<Data>(game).phfluctuationcount[i], kCounter),
    LINES(3, &Of<Data>(game).phfluctuation[i], kCheck),
    LINES(3, &Of<Data>(game).nitrogendef[i], kCheck),
    LINES(3, &Of<Data>(game).nitrogendefcount[i], kCounter),
    LINES(3, &Of<Data>(game).phosdef[i], kCheck),
    LINES(3, &Of<Data>(game).phosdefcount[i], kCounter),
    LINES(3, &Of<Data>(game).potadef[i], kCheck),
    LINES(3, &Of<Data>(game).potadefcount[i], kCounter),
    LINES(3, &Of<Data>(game).magdef[i], kCheck),
    LINES(3, &Of<Data>(game).magdefcount[i], kCounter),
    LINES(1, &Of<Level>(game).intermediate, kFlag),
    LINES(1, &Of<Level>(game).expert, kFlag),
    LINES(1, &Of<Level>(game).novice, kFlag),
    LINES(5, &Of<Lightstock>(game).light[i], kCaption),
    LINES(1, &Of<Main1>(game).cash.caption, Number(0, kMoneyBound)),
    LINES(1, &Of<Main1>(game).stash.caption, Number(0, kGramBound)),
    LINES(3, &Of<Main1>(game).plight[i].value, Whole(0, 10)),
    LINES(1, &Of<Main1>(game).humidity.value, Whole(0, 100)),
    LINES(1, &Of<Main1>(game).temp.value, Whole(0, 20)),
    LINES(3, &Of<Main1>(game).tab1data[i].caption, kCaption),
    LINES(3, &Of<Main1>(game).pname[i].caption, kStrainName),
    LINES(3, &Of<Main1>(game).status[i].caption, kCaption),
    LINES(3, &Of<Main1>(game).pheight[i].caption, kCounter),
    LINES(3, &Of<Main1>(game).ppot[i].caption, kCaption),
    LINES(3, &Of<Main1>(game).ppot[i].caption, kCaption),
    LINES(3, &Of<Main1>(game).ppotency[i].caption, kCounter),
    LINES(3, &Of<Main1>(game).phealth[i].value, kHealthBar),
    LINES(2, &Of<Main1>(game).pdays[i].caption, Printable(kDayLabelLength)),
    LINES(1, &Of<Main1>(game).psex[2].caption, kCaption),
    LINES(3, &Of<Main1>(game).psex[i].caption, kCaption),
    LINES(3, &Of<Main1>(game).pwater[i].caption, Number(0, kHourBound)),
    LINES(3, &Of<Main1>(game).pmoist[i].caption, kCounter.Or("")),
    LINES(3, &Of<Main1>(game).ppercent[i].caption, kCaption),
    LINES(3, &Of<Main1>(game).item[i], kLampCode),
    LINES(3, &Of<Main1>(game).item2[i], kLampCode),
    LINES(1, &Of<Blank>(game).humidifierEnabled, kFlag),
    LINES(1, &Of<Blank>(game).humidonEnabled, kFlag),
    LINES(1, &Of<Blank>(game).humidoffEnabled, kFlag),
    LINES(1, &Of<Blank>(game).fanEnabled, kFlag),
    LINES(1, &Of<Blank>(game).fan1Enabled, kFlag),
    LINES(1, &Of<Blank>(game).fan2Enabled, kFlag),
    LINES(1, &Of<Blank>(game).fan3Enabled, kFlag),
    LINES(1, &Of<Blank>(game).fan4Enabled, kFlag),
    LINES(1, &Of<Blank>(game).fan5Enabled, kFlag),
    LINES(1, &Of<Blank>(game).fanoffEnabled, kFlag),
    // The heater's ownership, which would otherwise be lost on a load.
    LINES(1, &Of<Blank>(game).heaterEnabled, kFlag),
    LINES(1, &Of<Blank>(game).heater1Enabled, kFlag),
    LINES(1, &Of<Blank>(game).heater2Enabled, kFlag),
    LINES(1, &Of<Blank>(game).heater30Enabled, kFlag),
    LINES(1, &Of<Blank>(game).heater40Enabled, kFlag),
    LINES(1, &Of<Blank>(game).heater5Enabled, kFlag),
    LINES(1, &Of<Blank>(game).heateroffEnabled, kFlag),
    LINES(kObjectiveCount, &Of<Objectives>(game).objBold[i], kFlag),
    LINES(8, &Of<Objectives>(game).titleColour[i], kTitleColour),
    LINES(1, &Of<Objectives>(game).calc, Whole(0, kObjectiveCount + 1)),
    LINES(1, &Of<Seedstock>(game).available, kCounter),
    LINES(kSeedRows, &Of<Seedstock>(game).strain[i], kStrainName),
    LINES(kSeedRows, &Of<Seedstock>(game).quantity[i], Number(0, kCountBound)),
    LINES(kSeedRows, &Of<Seedstock>(game).check[i].enabled, kFlag),
    LINES(3, &Of<Stashharvest>(game).femname[i].caption, kStrainName),
    LINES(3, &Of<Stashharvest>(game).pweight[i].caption, Number(0, kGramBound)),
    LINES(1, &Of<Stashharvest>(game).amount, Number(0, kGramBound).Or("")),
    LINES(kStashRows, &Of<Stashharvest>(game).strain[i], kStrainName),
    LINES(kStashRows, &Of<Stashharvest>(game).sweight[i].caption, Number(0, kGramBound)),
    LINES(kStockStrainCount, &Of<Strainsgrown>(game).bold[i], kFlag),
    LINES(3, &Of<Main1>(game).plants.captions[i], kCaption),
    LINES(3, &Of<Main1>(game).tab2data[i].caption, kCaption),
    LINES(3, &Of<Main1>(game).tab3data[i].caption, kCaption),
    LINES(3, &Of<Main1>(game).tab1data[i].caption, kCaption),
    LINES(3, &Of<Main1>(game).pweight[i].caption, Number(0, kGramBound)),
    LINES(1, &Of<Payback>(game).loan, Number(0, kMoneyBound)),
    LINES(1, &Of<Payback>(game).payment.caption, Number(0, kMoneyBound)),
    LINES(1, &Of<Data>(game).paybacktime, Whole(0, kLongestCountdown)),
    LINES(kStashRows, &Of<Stashharvest>(game).pricepaid[i].caption, kPrice),
    LINES(3, &Of<Data>(game).imageletter[i], OnlyOf(kPictureFolderCharacters, 3)),
    LINES(3, &Of<Data>(game).imgnum[i], Whole(0, kCountBound).Or("")),
    LINES(1, &Of<Scientist>(game).STRVALUE, Number(0, kCountBound)),
    LINES(1, &Of<Scientist>(game).inprogress, kCheck),
    LINES(3, &Of<Breedinglab>(game).pollinate[i].enabled, kFlag),
    LINES(1, std::string_view("end"), Unchecked()),
    LINES(1, &Of<Main1>(game).plants.Tab, Whole(0, 2)),
};

#undef LINES

constexpr int CountLines() {
  int lines = 0;
  for (const LineRun& run : kRuns) lines += run.count;
  return lines;
}
// A changed count stops the build here, but two swapped runs keep the sum and pass. The line
// numbers in kProgressSteps and saved_game_reader.cpp are not derived from the table and have to
// be moved by hand with it.
static_assert(CountLines() == kSavedGameLines);

// The progress bar reaches each figure just before its line is written.
struct ProgressStep {
  int line;
  double percent;
};
constexpr std::array<ProgressStep, 10> kProgressSteps{{{44, 15},
                                                       {99, 20},
                                                       {145, 25},
                                                       {185, 30},
                                                       {206, 40},
                                                       {236, 50},
                                                       {273, 60},
                                                       {312, 70},
                                                       {363, 80},
                                                       {448, 85}}};

void SetSaveProgress(Game& game, double percent) {
  game.windows.Get<Loading>().loadstate[1].value = percent;
}

// A whole number as the file holds it: a blank or the minus sign, the digits and a blank.
std::string NumberText(long long value) {
  // std::to_string brings its own minus sign, which takes the place of the leading blank: 5 gives
  // " 5 " and -3 gives "-3 ".
  return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

// At most seven significant digits, always with "."; no zero before the point.
std::string SingleText(double value) {
  // std::to_chars writes no terminating zero, so the text is cut at the end pointer it returns. It
  // ignores the locale, which keeps the point from turning into a comma. The buffer has ample room
  // for seven digits with sign, point and exponent.
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                 static_cast<float>(value), std::chars_format::general, 7)
                       .ptr;
  std::string text(digits.data(), end);
  // So 0.5 ends up as " .5 " and -0.5 as "-.5 ", while 10.5 starts with neither pattern and keeps
  // its zero, and a plain 0 has no point and stays " 0 ".
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return (value < 0 ? "" : " ") + text + " ";
}

// The counterpart of LineRestorer. What an overload writes has to pass OfKind for the kind
// KindFinder gives the same type, or the line would be refused on reading.
struct LineFormatter {
  std::string operator()(const Text* text) const { return text->get(); }
  std::string operator()(const std::string* text) const { return *text; }
  std::string operator()(std::string_view text) const { return std::string(text); }
  std::string operator()(const Check* check) const { return NumberText(check->get()); }
  std::string operator()(const bool* flag) const { return *flag ? "True" : "False"; }
  std::string operator()(const SliderValue* slider) const { return NumberText(slider->get()); }
  std::string operator()(const TitleColour* colour) const {
    return NumberText(*colour == TitleColour::White ? kWhite : kButtonTextColour);
  }
  std::string operator()(const double* value) const { return SingleText(*value); }
};

// A number without the blanks the file puts around it.
std::string_view WithoutBlanks(std::string_view text) {
  // An empty or all-blank text gives an empty view, which the number readers refuse for want of
  // digits. Once a first character is found a last one exists too, so the length cannot wrap: for
  // " 42 " first is 1, last is 2 and the length is 2.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A whole number as the file holds it; blanks around the digits are allowed.
std::optional<long long> WholeOfLine(std::string_view text) {
  text = WithoutBlanks(text);
  long long value = 0;
  // The end pointer must reach the end of the text, or "12x" and "1.5" would pass as 12 and 1.
  // std::from_chars takes a minus but no plus, and reports a number too large for long long as an
  // error, which also comes back as nothing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A check value: the file only ever holds a clear or a ticked box.
std::optional<int> CountOfLine(std::string_view text) {
  const std::optional<long long> value = WholeOfLine(text);
  // Tested on the long long, before the cast, so that 4294967296 cannot shrink to 0 and pass.
  if (!value || (*value != 0 && *value != 1)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<int> LongOfLine(std::string_view text) {
  const std::optional<long long> value = WholeOfLine(text);
  if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
      *value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<int>(*value);
}

// A health bar's position: a decimal in 0..100, written without a zero before the point.
std::optional<double> SingleOfLine(std::string_view text) {
  std::string number(WithoutBlanks(text));
  if (number.starts_with('.')) number.insert(0, "0");
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::fixed);
  // std::from_chars accepts "nan" and "inf" as numbers: !(value >= 0) catches the first, for which
  // value < 0 would be false, and the upper bound the second. The fixed format stops at an
  // exponent, so "1e2" leaves characters over and is refused, while " .5 " reads as 0.5.
  if (error != std::errc() || end != number.data() + number.size() || !(value >= 0) || value > 100)
    return std::nullopt;
  return value;
}

// Writes a line that reads as its kind back through its element, so the
// element's change rule runs as for any other write.
struct LineRestorer {
  // Held by reference, so a LineRestorer must not outlive its text; RestoreLine makes one for a
  // single visit.
  const std::string& text;
  void operator()(Text* element) const { *element = text; }
  void operator()(std::string* element) const { *element = text; }
  // The end mark is a constant with no element behind it to write to; LineASavedGameCannotHold
  // compares its text instead.
  void operator()(std::string_view) const {}
  // value() throws std::bad_optional_access when the text does not read as its kind, which is why
  // LineReadable has to come first. The flag below gives no such sign: any text but "True" sets it
  // to false.
  void operator()(Check* element) const { *element = CountOfLine(text).value(); }
  void operator()(bool* element) const { *element = text == "True"; }
  void operator()(SliderValue* element) const { *element = LongOfLine(text).value(); }
  // Any number but kWhite becomes ButtonText here. The word list in kTitleColour, applied by
  // LineReadable, is what turns other numbers away beforehand.
  void operator()(TitleColour* element) const {
    *element = LongOfLine(text).value() == kWhite ? TitleColour::White : TitleColour::ButtonText;
  }
  void operator()(double* element) const { *element = SingleOfLine(text).value(); }
};

}  // namespace

LineKind KindOf(const LineElement& element) { return std::visit(KindFinder{}, element); }

std::string LineText(const LineElement& element) { return std::visit(LineFormatter{}, element); }

namespace {

struct LineRule {
  LineKind kind = LineKind::Text;
  LineLimit limit;
};

// Spreads the runs out at compile time into one rule per line, so a lookup is an index and not a
// walk through the runs. A run of three gives three equal entries in a row.
const LineRule& RuleOfLine(int number) {
  static constexpr std::array<LineRule, kSavedGameLines> kRules = [] {
    std::array<LineRule, kSavedGameLines> rules{};
    std::size_t line = 0;
    for (const LineRun& run : kRuns)
      for (int i = 0; i < run.count; ++i) rules[line++] = {run.kind, run.limit};
    return rules;
  }();
  // Numbers outside 1 to 448 get the defaults of LineRule, so KindOfLine(0) is Text and the index
  // below stays inside the array.
  static constexpr LineRule kBeyond;
  if (number < 1 || number > kSavedGameLines) return kBeyond;
  return kRules[number - 1];
}

bool OfKind(LineKind kind, std::string_view text) {
  // With no default case, a compiler that warns of unhandled enumerators points here when a kind
  // is added. The return after the switch covers a value outside the enum.
  switch (kind) {
    case LineKind::Text:
      // Captions that show a number, such as cash, pass here as well; their range is left to the
      // limit.
      return true;
    case LineKind::Count:
      return CountOfLine(text).has_value();
    case LineKind::Flag:
      return text == "True" || text == "False";
    case LineKind::Long:
      return LongOfLine(text).has_value();
    case LineKind::Single:
      return SingleOfLine(text).has_value();
  }
  return false;
}

}  // namespace

LineKind KindOfLine(int number) { return RuleOfLine(number).kind; }

bool LineReadable(int number, std::string_view text) {
  const LineRule& rule = RuleOfLine(number);
  // Kind and limit must both hold. A colour line " 16777215 " reads as a Long, then loses its
  // blanks and matches the word in kTitleColour; " 5 " also reads as a Long but is no word of that
  // list.
  if (!OfKind(rule.kind, text)) return false;
  // Numbers of the other kinds are written with blanks around them; a text holds none.
  return WithinLimit(rule.limit, rule.kind == LineKind::Text ? text : WithoutBlanks(text));
}

void RestoreLine(const LineElement& element, const std::string& text) {
  std::visit(LineRestorer{text}, element);
}

void ForEachSaveLine(Game& game,
                     const std::function<void(int number, const LineElement& element)>& visit) {
  // The number carries on across the runs while i starts again at 0 in each. An element is fetched
  // just before its own visit, not ahead of its turn.
  int number = 1;
  for (const LineRun& run : kRuns)
    for (int i = 0; i < run.count; ++i) visit(number++, run.element(game, i));
}

std::vector<std::string> BuildSaveLines(Game& game) {
  std::vector<std::string> lines;
  lines.reserve(kSavedGameLines);
  SetSaveProgress(game, 10);
  auto step = kProgressSteps.begin();
  ForEachSaveLine(game, [&](int number, const LineElement& element) {
    if (step != kProgressSteps.end() && step->line == number)
      SetSaveProgress(game, (step++)->percent);
    lines.push_back(LineText(element));
  });
  return lines;
}

}  // namespace tamsel
