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
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "savegames/savingloading.h"
#include "shell/blank.h"
#include "shell/loading.h"
#include "store/data.h"
#include "supplies/compost.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

// A run of lines: how many, and the element of the i-th of them.
struct LineRun {
  int count;
  LineElement (*element)(Game& game, int i);
  LineKind kind;
};

template <class W>
W& Of(Game& game) {
  return game.windows.Get<W>();
}

// The colour a title's text shows, as the signed 32-bit number of the file:
// white, or the system's button-text colour &H80000012.
constexpr int kWhite = 16777215;
constexpr int kButtonTextColour = -2147483630;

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

template <class ElementOf>
constexpr LineRun MakeRun(int count, ElementOf) {
  return {count, [](Game& game, int i) -> LineElement { return ElementOf{}(game, i); },
          kKindOfElement<std::invoke_result_t<ElementOf, Game&, int>>};
}

#define LINES(n, expr) \
  MakeRun(n, []([[maybe_unused]] Game& game, [[maybe_unused]] int i) { return expr; })

constexpr std::array kRuns{
    LINES(10, &Of<Savingloading>(game).listd[i]),
    LINES(1, &Of<Savingloading>(game).currentgame),
    LINES(5, &Of<Breedinglab>(game).pname[i].caption),
    LINES(1, &Of<Breedinglab>(game).pname[4].caption),
    LINES(3, &Of<Breedinglab>(game).femnem[i].caption),
    LINES(5, &Of<Breedinglab>(game).newname[i]),
    LINES(5, &Of<Breedinglab>(game).nnamemix[i].caption),
    LINES(3, &Of<Breedinglab>(game).beenpoll[i].value),
    LINES(5, &Of<Breedinglab>(game).beenamed[i].value),
    LINES(5, &Of<Compost>(game).stype[i]),
    LINES(5, &Of<Compost>(game).contents[i].caption),
    LINES(4, &Of<Compost>(game).numpots[i]),
    LINES(1, &Of<Compost>(game).thepotsize),
    LINES(1, &Of<Compost>(game).minussoil),
    LINES(1, &Of<Compost>(game).addverm.enabled),
    LINES(1, &Of<Compost>(game).addperl.enabled),
    LINES(5, &Of<Compost>(game).typen[i]),
    LINES(5, &Of<Compost>(game).sph[i]),
    LINES(5, &Of<Compost>(game).soilleft[i]),
    LINES(5, &Of<Compost>(game).dislect[i]),
    LINES(1, &Of<Data>(game).time),
    LINES(3, &Of<Data>(game).veg[i]),
    LINES(3, &Of<Data>(game).unplant[i]),
    LINES(1, &Of<Data>(game).username),
    LINES(1, &Of<Data>(game).storelight),
    LINES(1, &Of<Data>(game).phtest),
    LINES(1, &Of<Data>(game).gametype),
    LINES(1, &Of<Data>(game).AMPM),
    LINES(1, &Of<Data>(game).growcomp),
    LINES(1, &Of<Data>(game).oddeven),
    LINES(1, &Of<Data>(game).phtester),
    LINES(3, &Of<Data>(game).potsize[i]),
    LINES(3, &Of<Data>(game).ph[i]),
    LINES(3, &Of<Data>(game).pstart[i]),
    LINES(3, &Of<Data>(game).verm[i]),
    LINES(3, &Of<Data>(game).perl[i]),
    LINES(3, &Of<Data>(game).clearplant[i]),
    LINES(3, &Of<Data>(game).pgerm[i]),
    LINES(3, &Of<Data>(game).germcountdown[i]),
    LINES(kStrainPriceCount, &Of<Data>(game).strain[i]),
    LINES(3, &Of<Data>(game).cal[i]),
    LINES(3, &Of<Data>(game).nit[i]),
    LINES(3, &Of<Data>(game).pho[i]),
    LINES(3, &Of<Data>(game).pot[i]),
    LINES(3, &Of<Data>(game).caladd[i]),
    LINES(3, &Of<Data>(game).nitadd[i]),
    LINES(3, &Of<Data>(game).phoadd[i]),
    LINES(3, &Of<Data>(game).potadd[i]),
    LINES(3, &Of<Data>(game).daysflowering[i]),
    LINES(3, &Of<Data>(game).waterlevel[i]),
    LINES(3, &Of<Data>(game).ppercent[i]),
    LINES(3, &Of<Data>(game).rating[i]),
    LINES(3, &Of<Data>(game).phealth[i]),
    LINES(3, &Of<Data>(game).psex[i]),
    LINES(3, &Of<Data>(game).caldef[i]),
    LINES(3, &Of<Data>(game).nitdef[i]),
    LINES(3, &Of<Data>(game).phodef[i]),
    LINES(3, &Of<Data>(game).potdef[i]),
    LINES(3, &Of<Data>(game).previousnum[i]),
    LINES(3, &Of<Data>(game).blocker[i]),
    LINES(3, &Of<Data>(game).fem[i]),
    LINES(3, &Of<Data>(game).pcount[i]),
    LINES(1, &Of<Data>(game).standardvalue),
    LINES(1, &Of<Data>(game).nutedecreasecount),
    LINES(3, &Of<Data>(game).heatstresscount[i]),
    LINES(3, &Of<Data>(game).heatstress[i]),
    LINES(3, &Of<Data>(game).nutrientburn[i]),
    LINES(3, &Of<Data>(game).nutrientburncount[i]),
    LINES(3, &Of<Data>(game).phfluctuationcount[i]),
    LINES(3, &Of<Data>(game).phfluctuation[i]),
    LINES(3, &Of<Data>(game).nitrogendef[i]),
    LINES(3, &Of<Data>(game).nitrogendefcount[i]),
    LINES(3, &Of<Data>(game).phosdef[i]),
    LINES(3, &Of<Data>(game).phosdefcount[i]),
    LINES(3, &Of<Data>(game).potadef[i]),
    LINES(3, &Of<Data>(game).potadefcount[i]),
    LINES(3, &Of<Data>(game).magdef[i]),
    LINES(3, &Of<Data>(game).magdefcount[i]),
    LINES(1, &Of<Level>(game).intermediate),
    LINES(1, &Of<Level>(game).expert),
    LINES(1, &Of<Level>(game).novice),
    LINES(5, &Of<Lightstock>(game).light[i]),
    LINES(1, &Of<Main1>(game).cash.caption),
    LINES(1, &Of<Main1>(game).stash.caption),
    LINES(3, &Of<Main1>(game).plight[i].value),
    LINES(1, &Of<Main1>(game).humidity.value),
    LINES(1, &Of<Main1>(game).temp.value),
    LINES(3, &Of<Main1>(game).tab1data[i].caption),
    LINES(3, &Of<Main1>(game).pname[i].caption),
    LINES(3, &Of<Main1>(game).status[i].caption),
    LINES(3, &Of<Main1>(game).pheight[i].caption),
    LINES(3, &Of<Main1>(game).ppot[i].caption),
    LINES(3, &Of<Main1>(game).ppot[i].caption),
    LINES(3, &Of<Main1>(game).ppotency[i].caption),
    LINES(3, &Of<Main1>(game).phealth[i].value),
    LINES(2, &Of<Main1>(game).pdays[i].caption),
    LINES(1, &Of<Main1>(game).psex[2].caption),
    LINES(3, &Of<Main1>(game).psex[i].caption),
    LINES(3, &Of<Main1>(game).pwater[i].caption),
    LINES(3, &Of<Main1>(game).pmoist[i].caption),
    LINES(3, &Of<Main1>(game).ppercent[i].caption),
    LINES(3, &Of<Main1>(game).item[i]),
    LINES(3, &Of<Main1>(game).item2[i]),
    LINES(1, &Of<Blank>(game).humidifierEnabled),
    LINES(1, &Of<Blank>(game).humidonEnabled),
    LINES(1, &Of<Blank>(game).humidoffEnabled),
    LINES(1, &Of<Blank>(game).fanEnabled),
    LINES(1, &Of<Blank>(game).fan1Enabled),
    LINES(1, &Of<Blank>(game).fan2Enabled),
    LINES(1, &Of<Blank>(game).fan3Enabled),
    LINES(1, &Of<Blank>(game).fan4Enabled),
    LINES(1, &Of<Blank>(game).fan5Enabled),
    LINES(1, &Of<Blank>(game).fanoffEnabled),
    // The heater's ownership, which would otherwise be lost on a load.
    LINES(1, &Of<Blank>(game).heaterEnabled),
    LINES(1, &Of<Blank>(game).heater1Enabled),
    LINES(1, &Of<Blank>(game).heater2Enabled),
    LINES(1, &Of<Blank>(game).heater30Enabled),
    LINES(1, &Of<Blank>(game).heater40Enabled),
    LINES(1, &Of<Blank>(game).heater5Enabled),
    LINES(1, &Of<Blank>(game).heateroffEnabled),
    LINES(kObjectiveCount, &Of<Objectives>(game).objBold[i]),
    LINES(8, &Of<Objectives>(game).titleColour[i]),
    LINES(1, &Of<Objectives>(game).calc),
    LINES(1, &Of<Seedstock>(game).available),
    LINES(kSeedRows, &Of<Seedstock>(game).strain[i]),
    LINES(kSeedRows, &Of<Seedstock>(game).quantity[i]),
    LINES(kSeedRows, &Of<Seedstock>(game).check[i].enabled),
    LINES(3, &Of<Stashharvest>(game).femname[i].caption),
    LINES(3, &Of<Stashharvest>(game).pweight[i].caption),
    LINES(1, &Of<Stashharvest>(game).amount),
    LINES(kStashRows, &Of<Stashharvest>(game).strain[i]),
    LINES(kStashRows, &Of<Stashharvest>(game).sweight[i].caption),
    LINES(kStockStrainCount, &Of<Strainsgrown>(game).bold[i]),
    LINES(3, &Of<Main1>(game).plants.captions[i]),
    LINES(3, &Of<Main1>(game).tab2data[i].caption),
    LINES(3, &Of<Main1>(game).tab3data[i].caption),
    LINES(3, &Of<Main1>(game).tab1data[i].caption),
    LINES(3, &Of<Main1>(game).pweight[i].caption),
    LINES(1, &Of<Payback>(game).loan),
    LINES(1, &Of<Payback>(game).payment.caption),
    LINES(1, &Of<Data>(game).paybacktime),
    LINES(kStashRows, &Of<Stashharvest>(game).pricepaid[i].caption),
    LINES(3, &Of<Data>(game).imageletter[i]),
    LINES(3, &Of<Data>(game).imgnum[i]),
    LINES(1, &Of<Scientist>(game).STRVALUE),
    LINES(1, &Of<Scientist>(game).inprogress),
    LINES(3, &Of<Breedinglab>(game).pollinate[i].enabled),
    LINES(1, std::string_view("end")),
    LINES(1, &Of<Main1>(game).plants.Tab),
};

#undef LINES

constexpr int CountLines() {
  int lines = 0;
  for (const LineRun& run : kRuns) lines += run.count;
  return lines;
}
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
  return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

// At most seven significant digits, always with "."; no zero before the point.
std::string SingleText(double value) {
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                 static_cast<float>(value), std::chars_format::general, 7)
                       .ptr;
  std::string text(digits.data(), end);
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return (value < 0 ? "" : " ") + text + " ";
}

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
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A whole number as the file holds it; blanks around the digits are allowed.
std::optional<long long> WholeOfLine(std::string_view text) {
  text = WithoutBlanks(text);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A check value: the file only ever holds a clear or a ticked box.
std::optional<int> CountOfLine(std::string_view text) {
  const std::optional<long long> value = WholeOfLine(text);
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
  if (error != std::errc() || end != number.data() + number.size() || !(value >= 0) || value > 100)
    return std::nullopt;
  return value;
}

// Writes a line that reads as its kind back through its element, so the
// element's change rule runs as for any other write.
struct LineRestorer {
  const std::string& text;
  void operator()(Text* element) const { *element = text; }
  void operator()(std::string* element) const { *element = text; }
  void operator()(std::string_view) const {}
  void operator()(Check* element) const { *element = CountOfLine(text).value(); }
  void operator()(bool* element) const { *element = text == "True"; }
  void operator()(SliderValue* element) const { *element = LongOfLine(text).value(); }
  void operator()(TitleColour* element) const {
    *element = LongOfLine(text).value() == kWhite ? TitleColour::White : TitleColour::ButtonText;
  }
  void operator()(double* element) const { *element = SingleOfLine(text).value(); }
};

}  // namespace

LineKind KindOf(const LineElement& element) { return std::visit(KindFinder{}, element); }

std::string LineText(const LineElement& element) { return std::visit(LineFormatter{}, element); }

LineKind KindOfLine(int number) {
  static constexpr std::array<LineKind, kSavedGameLines> kKinds = [] {
    std::array<LineKind, kSavedGameLines> kinds{};
    std::size_t line = 0;
    for (const LineRun& run : kRuns)
      for (int i = 0; i < run.count; ++i) kinds[line++] = run.kind;
    return kinds;
  }();
  if (number < 1 || number > kSavedGameLines) return LineKind::Text;
  return kKinds[number - 1];
}

bool LineReadable(LineKind kind, std::string_view text) {
  switch (kind) {
    case LineKind::Text:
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

void RestoreLine(const LineElement& element, const std::string& text) {
  std::visit(LineRestorer{text}, element);
}

void ForEachSaveLine(Game& game,
                     const std::function<void(int number, const LineElement& element)>& visit) {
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
