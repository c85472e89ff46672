/*
 * Runs the media library's loader once with no library to find, where creating players yields
 * nothing instead of failing, and once with the built one.
 */
#include "platform/media_library.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

TEST(MediaLibrary, WhereItIsMissingTheGamePlaysOnInSilence) {
  MediaLibrary media({"/nonexistent", ""});
  EXPECT_FALSE(media.CreateSound());
  EXPECT_FALSE(media.CreateMusicPlayer());
  EXPECT_EQ(media.TryBackend(), MediaTrial::NoLibrary);
}

TEST(MediaLibrary, TheBuiltLibraryLoadsFromTheProgramFolder) {
  // The first place does not exist, so the sound can only come from the build folder given second.
  MediaLibrary media({"/nonexistent", TAMSEL_MEDIA_BUILD_DIR});
  EXPECT_TRUE(media.CreateSound());
}

}  // namespace
}  // namespace tamsel
