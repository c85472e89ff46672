#pragma once
// The list of ten saved games, "tg.txt" in the data folder: one line per save slot,
// the game's title or a single blank for a free slot.
#include <array>
#include <optional>
#include <string>

namespace tamsel {

class FilePort;
class Folders;

inline constexpr int kSaveSlots = 10;
// A free slot in the list of saved games.
inline constexpr const char* kFreeSlot = " ";
using SavedGameList = std::array<std::string, kSaveSlots>;

// A missing file or missing lines read as free slots.
SavedGameList ReadSavedGameList(const Folders& folders);
// The reason when the list could not be written; the old list then stays as it was.
std::optional<std::string> WriteSavedGameList(FilePort& files, const Folders& folders,
                                              const SavedGameList& slots);

}  // namespace tamsel
