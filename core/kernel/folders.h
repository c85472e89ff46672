#pragma once
// Where the game finds its pictures and sounds, and where it keeps the player's files.
#include <filesystem>
#include <string_view>

namespace tamsel {

class Folders {
 public:
  Folders(std::filesystem::path assets, std::filesystem::path data)
      : assets_(std::move(assets)), data_(std::move(data)) {}

  // The data folder of the desktop: $XDG_DATA_HOME/tamsel, else ~/.local/share/tamsel.
  static std::filesystem::path DefaultDataFolder();

  // A game name such as "\skin\buttonsinfo.bmp" or "/skin/transbox.gif" as a path
  // below the asset folder.
  std::filesystem::path Asset(std::string_view name) const;
  // A file of the player's ("\tg.txt"), below the data folder, which is created
  // the first time it is asked for.
  std::filesystem::path Data(std::string_view name) const;

  const std::filesystem::path& AssetFolder() const { return assets_; }
  const std::filesystem::path& DataFolder() const { return data_; }

 private:
  std::filesystem::path assets_;
  std::filesystem::path data_;
};

// A name with either kind of slash made relative; "." and ".." parts are dropped
// so that no name reaches outside its folder.
std::filesystem::path RelativeGamePath(std::string_view name);

}  // namespace tamsel
