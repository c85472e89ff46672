/*
 * Feeds short RTF sources to the reader and compares the whole document it returns with the
 * expected one, paragraph by paragraph and run by run. The table rows hold source and result, one
 * parameterised test runs them all, and the small style helpers build the expected runs. A
 * separate test covers a file that does not exist.
 */
#include "shell/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamsel {
namespace {

// A default style stands for text with no formatting, including a colour left to the view.
TextStyle Plain() { return {}; }
TextStyle Bold() {
  TextStyle style;
  style.bold = true;
  return style;
}
TextStyle Coloured(Rgb colour) {
  TextStyle style;
  style.colour = colour;
  return style;
}

struct RtfCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string source;
  // The outer list holds paragraphs and the inner one the runs of a paragraph. An empty outer list
  // means a document with no paragraphs, not one blank paragraph.
  std::vector<std::vector<StyledRun>> paragraphs;
};

StyledDocument Expected(const RtfCase& c) {
  StyledDocument document;
  for (const auto& runs : c.paragraphs) document.paragraphs.push_back({runs});
  return document;
}

class RtfCases : public ::testing::TestWithParam<RtfCase> {};

TEST_P(RtfCases, ReadsTheStyledText) {
  EXPECT_EQ(ReadRtf(GetParam().source), Expected(GetParam()));
}

// Must equal the entry in the colour table of the row ColourFromTheTable. The empty entry before
// it is number 0, so \cf1 selects this one.
const Rgb kRed{200, 10, 20};

// One space after a control word belongs to the word, so "\b0" with two spaces after it leaves one
// space in the text.
INSTANTIATE_TEST_SUITE_P(
    Subset, RtfCases,
    ::testing::Values(
        RtfCase{"BoldAndPlainRuns",
                R"({\rtf1\ansi {\fonttbl{\f0 Verdana;}}\f0 Water \b daily\b0  in veg.\par Done.})",
                {{{"Water ", Plain()}, {"daily", Bold()}, {" in veg.", Plain()}},
                 {{"Done.", Plain()}}}},
        RtfCase{"ColourFromTheTable",
                R"({\rtf1{\colortbl ;\red200\green10\blue20;}\cf1 Alert\cf0  ok})",
                {{{"Alert", Coloured(kRed)}, {" ok", Plain()}}}},
        RtfCase{"NestedGroupsRestoreTheStyle",
                R"({\rtf1 a{\b b{\i c}d}e})",
                {{{"a", Plain()},
                  {"b", Bold()},
                  {"c",
                   [] {
                     TextStyle s = Bold();
                     // Italic is added to the bold of the outer group. The closing brace takes
                     // away the italic alone, so "d" is bold again.
                     s.italic = true;
                     return s;
                   }()},
                  {"d", Bold()},
                  {"e", Plain()}}}},
        RtfCase{
            "EscapedBracesAndBackslash", R"({\rtf1 \{pot\} a\\b})", {{{"{pot} a\\b", Plain()}}}},
        RtfCase{"HexCharacterIsWindows1252",
                R"({\rtf1 caf\'e9 \'93x\'94})",
                {{{"caf\u00e9 \u201cx\u201d", Plain()}}}},
        RtfCase{"UnterminatedGroupKeepsItsText", R"({\rtf1 {\b strong)", {{{"strong", Bold()}}}},
        RtfCase{"UnknownWordsAndStarredGroupsAreSkipped",
                R"({\rtf1\viewkind4\uc1 {\*\generator Pad;}{\*\unknownthing hidden}shown\zzz9 !})",
                {{{"shown!", Plain()}}}},
        RtfCase{"FontSizeUnderlineAndUnicode",
                R"({\rtf1\fs32\ul Big\ulnone  \u8364?5})",
                {{{"Big",
                   [] {
                     TextStyle s;
                     // \fs counts in half points, so 32 means 16 points.
                     s.halfPoints = 32;
                     s.underline = true;
                     return s;
                   }()},
                  {" \u20ac5",
                   [] {
                     TextStyle s;
                     s.halfPoints = 32;
                     return s;
                   }()}}}},
        RtfCase{"ColourOutsideTheTableIsTheViewsOwn",
                R"({\rtf1{\colortbl;}\cf7 x})",
                {{{"x", Plain()}}}},
        RtfCase{"StrayClosingBracesAndEmptyInput", "}}}", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, MissingFileIsAnEmptyDocument) {
  EXPECT_TRUE(ReadRtfFile("/nonexistent/helpfiles/nothing.rtf").empty());
}

}  // namespace
}  // namespace tamsel
