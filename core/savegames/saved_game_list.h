#pragma once
// The list of ten saved games, "tg.txt" in the data folder: one line per save slot,
// the game's title or a single blank for a free slot.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tamsel {

class FilePort;
class Folders;
class HeldFolder;

inline constexpr int kSaveSlots = 10;
// A free slot in the list of saved games.
inline constexpr const char* kFreeSlot = " ";
using SavedGameList = std::array<std::string, kSaveSlots>;
inline constexpr std::size_t kTitleLength = 20;

// The one rule for what a saved game may be called, which the save and the load
// both hold to: 1 to 20 letters A-Z or a-z, since the title is also its file's name.
bool IsSavedGameTitle(std::string_view title);
// A slot of the list a saved game can copy: a title, or a free slot (a blank, or
// a line left empty by hand).
bool IsListEntry(std::string_view entry);

// A missing file or missing lines read as free slots.
SavedGameList ReadSavedGameList(const Folders& folders);
// The reason when the list could not be written; the old list then stays as it was.
std::optional<std::string> WriteSavedGameList(FilePort& files, const HeldFolder& held,
                                              const Folders& folders, const SavedGameList& slots);

}  // namespace tamsel
