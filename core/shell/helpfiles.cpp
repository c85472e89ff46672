/*
 * Drives two linked lists and a document pane from one fixed table of topics. A click on a section
 * refills the second list with that section's captions; a click on a caption finds its file, reads
 * it from the asset folder and puts the document in the pane. The second step goes by the
 * caption's text alone, so the section no longer matters by then. The file list given to the
 * start-up check comes from the same table, so a topic added there is checked as well.
 */
#include "shell/helpfiles.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/game.h"
#include "kernel/input_range.h"
#include "shell/rtf_reader.h"

namespace tamsel {
namespace {

// The views point at string literals, so those handed out by the two lookup functions stay valid
// for the whole run.
struct HelpTopic {
  std::string_view section;
  std::string_view caption;
  std::string_view file;
};

// This order is the order of the first list; the order of kTopics only decides how captions follow
// one another within a section. A topic whose section is not spelled exactly as here would never
// be listed.
constexpr std::array<std::string_view, 5> kSections{"Tutorials", "Windows explained", "Equipment",
                                                    "Main screen features", "Plant problems"};

// Only the caption decides the file: a caption under two sections opens the same topic.
constexpr std::array<HelpTopic, 34> kTopics{{
    {"Tutorials", "Quick start", "quickstart.rtf"},
    {"Tutorials", "Navigating the main form", "navigatingthemainform.rtf"},
    {"Tutorials", "Paying Back Loan", "payback.rtf"},
    {"Tutorials", "Vegetating & Flowering", "plantcycles.rtf"},
    {"Tutorials", "Using the Lights", "lights.rtf"},
    {"Windows explained", "Codes", "codes.rtf"},
    {"Windows explained", "Objectives", "objectives.rtf"},
    {"Windows explained", "Loan Details", "payback.rtf"},
    {"Windows explained", "Seed Stock", "seedstock.rtf"},
    {"Windows explained", "Shopping", "shopping.rtf"},
    {"Windows explained", "Stash and Harvesting", "stashandharvesting.rtf"},
    {"Windows explained", "Watering and Nutrients", "wateringandnutrients.rtf"},
    {"Plant problems", "Heat stress", "heatstress.rtf"},
    {"Plant problems", "Humidity", "humidity.rtf"},
    {"Plant problems", "Nutrient burn", "nutrientburn.rtf"},
    {"Plant problems", "Nutrient deficiency", "nutrientdeficiency.rtf"},
    {"Plant problems", "Plant problems box", "plantproblemsbox.rtf"},
    {"Plant problems", "Temperature", "temperature.rtf"},
    {"Equipment", "Fan", "fan.rtf"},
    {"Equipment", "Humidifier", "humidifier.rtf"},
    {"Equipment", "Mini heater", "miniheater.rtf"},
    {"Equipment", "pH tester", "phtester.rtf"},
    {"Main screen features", "Cash", "cash.rtf"},
    {"Main screen features", "Health bar", "healthbar.rtf"},
    {"Main screen features", "Humidity", "humidity.rtf"},
    {"Main screen features", "Images", "images.rtf"},
    {"Main screen features", "Information box", "informationbox.rtf"},
    {"Main screen features", "Light distance", "lightdistance.rtf"},
    {"Main screen features", "Plant problems", "plantproblemsbox.rtf"},
    {"Main screen features", "Plant tabs", "planttabs.rtf"},
    {"Main screen features", "Plus 12 button", "plus12.rtf"},
    {"Main screen features", "Select plant checkbox", "selectplant.rtf"},
    {"Main screen features", "Stash", "stash.rtf"},
    {"Main screen features", "Temperature", "temperature.rtf"},
}};

// Guards only against no selection. The click handlers check the row against the items before
// storing it, which keeps the index below the size.
std::string SelectedText(const ListBox& list) {
  return list.ListIndex >= 0 ? list.items[list.ListIndex] : std::string();
}

// What the pane says in place of a topic whose file is gone or reads as nothing,
// in the topics' own look: the caption as the title over the text.
StyledDocument MissingTopic(std::string_view caption, std::string_view file) {
  TextStyle title;
  title.bold = true;
  // Sizes count half points, so the title is 14 points and the body 9.
  title.halfPoints = 28;
  TextStyle body;
  body.halfPoints = 18;
  const std::string text = "This help topic is missing: its file helpfiles/" + std::string(file) +
                           " could not be read. Reinstalling the game brings it back.";
  StyledDocument notice;
  notice.paragraphs.push_back({{{std::string(caption), title}}});
  notice.paragraphs.push_back({{{text, body}}});
  return notice;
}

}  // namespace

// The first match wins, so a repeated caption must name the same file in each place, as "Humidity"
// does. A second file under that caption would never open.
std::string_view HelpTopicFile(std::string_view caption) {
  for (const HelpTopic& topic : kTopics)
    if (topic.caption == caption) return topic.file;
  return {};
}

// Names each file once, in table order: payback.rtf serves both "Paying Back Loan" and "Loan
// Details" but must not be counted twice when it is missing.
std::vector<std::string_view> HelpTopicFiles() {
  std::vector<std::string_view> files;
  for (const HelpTopic& topic : kTopics)
    if (std::find(files.begin(), files.end(), topic.file) == files.end())
      files.push_back(topic.file);
  return files;
}

void Helpfiles::Form_Load() {
  topiclist.items.assign(kSections.begin(), kSections.end());
  topiclist2.items = {kNoSection};
}

void Helpfiles::topiclist_Click(int row) {
  if (!InRange(row, topiclist.items)) return;
  topiclist.ListIndex = row;
  const std::string section = SelectedText(topiclist);
  // The loop below only appends, so without this the previous section's captions would stay in the
  // list.
  topiclist2.Clear();
  for (const HelpTopic& topic : kTopics)
    if (topic.section == section) topiclist2.items.emplace_back(topic.caption);
}

// A row that names no topic leaves the document as it was.
void Helpfiles::topiclist2_Click(int row) {
  if (!InRange(row, topiclist2.items)) return;
  topiclist2.ListIndex = row;
  // Set before the lookup, so a row without a topic still brings up the pane, with whatever
  // document it last held.
  thetextVisible = true;
  const std::string_view file = HelpTopicFile(SelectedText(topiclist2));
  if (file.empty()) return;
  thetext = ReadRtfFile(game_.folders.Asset(std::string(kHelpFolder) + std::string(file)));
  // An empty document is the only sign of failure looked at here, so a file that yields no content
  // gets the same notice as an absent one.
  if (thetext.empty()) thetext = MissingTopic(SelectedText(topiclist2), file);
}

void Helpfiles::Image1_Click() { game_.windows.Discard<Helpfiles>(); }

}  // namespace tamsel
