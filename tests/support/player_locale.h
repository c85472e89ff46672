#pragma once
// The player's locale for the length of a test, in the C++ global locale and the C
// library's, as the game takes it from LANG at its start.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace tamsel::testing {

// Turkish folds 'I' to a letter outside ASCII; the others fold as ASCII does.
inline const char* const kPlayerLocales[] = {"C", "en_US.UTF-8", "tr_TR.UTF-8"};

// A parameterised test's name for a locale: "trTRUTF8".
inline std::string LocaleTestName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  std::erase_if(name, [](char c) { return c == '.' || c == '-' || c == '_'; });
  return name;
}

class PlayerLocale {
 public:
  explicit PlayerLocale(const std::string& name) {
    try {
      std::locale::global(std::locale(name));
      taken_ = true;
    } catch (const std::runtime_error&) {
      // Not generated on this machine: nothing changes.
    }
  }
  ~PlayerLocale() {
    std::locale::global(previous_);
    std::setlocale(LC_ALL, previousC_.c_str());
  }
  PlayerLocale(const PlayerLocale&) = delete;
  PlayerLocale& operator=(const PlayerLocale&) = delete;

  bool Taken() const { return taken_; }

 private:
  std::locale previous_;
  std::string previousC_ = std::setlocale(LC_ALL, nullptr);
  bool taken_ = false;
};

}  // namespace tamsel::testing
