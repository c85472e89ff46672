// The build's own folders, named in this file alone: the other tests' objects then do not
// depend on where the tree lies, and a compiler cache serves them to a clone elsewhere.
#include <cstdlib>
#include <filesystem>

namespace tamsel::testing {

std::filesystem::path GameAssets() {
  const char* chosen = std::getenv("TAMSEL_ASSET_DIR");
  return chosen && *chosen ? chosen : TAMSEL_BUILD_ASSET_DIR;
}

}  // namespace tamsel::testing
