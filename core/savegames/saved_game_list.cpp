/*
 * Reads and writes the titles of the ten save slots as a text file. Reading fills up to ten slots
 * and ignores further lines; writing replaces the whole list.
 */
#include "savegames/saved_game_list.h"

#include <vector>

#include "kernel/clean_string.h"
#include "kernel/file_port.h"
#include "kernel/folders.h"

namespace tamsel {
namespace {

constexpr const char* kListFile = "tg.txt";

}  // namespace

bool IsSavedGameTitle(std::string_view title) {
  // An empty title needs its own test, because find_first_not_of finds no wrong character in it
  // and returns npos, as it does for a title of letters.
  return !title.empty() && title.size() <= kTitleLength &&
         title.find_first_not_of(kLetters) == std::string_view::npos;
}

bool IsListEntry(std::string_view entry) {
  return entry.empty() || entry == kFreeSlot || IsSavedGameTitle(entry);
}

SavedGameList ReadSavedGameList(const Folders& folders) {
  const std::vector<std::string> lines = ReadFileLines(folders.Data(kListFile));
  SavedGameList slots;
  for (std::size_t slot = 0; slot < slots.size(); ++slot)
    slots[slot] = slot < lines.size() ? lines[slot] : kFreeSlot;
  return slots;
}

std::optional<std::string> WriteSavedGameList(FilePort& files, const HeldFolder& held,
                                              const Folders& folders, const SavedGameList& slots) {
  return ReplaceFileLines(files, held, folders.Data(kListFile),
                          std::vector<std::string>(slots.begin(), slots.end()));
}

}  // namespace tamsel
