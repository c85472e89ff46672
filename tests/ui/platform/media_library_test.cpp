#include "platform/media_library.h"

#include <gtest/gtest.h>

#include "platform/deferred_sound.h"

namespace tamsel {
namespace {

TEST(MediaLibrary, WhereItIsMissingTheGamePlaysOnInSilence) {
  MediaLibrary media({"/nonexistent", ""});
  EXPECT_FALSE(media.CreateSound());
  EXPECT_FALSE(media.CreateMusicPlayer());
  EXPECT_EQ(media.TryBackend(), MediaTrial::NoLibrary);
  DeferredSound sound;
  sound.PlayWav("/nonexistent/12.wav");  // before the library: nothing
  sound.Attach(media.CreateSound());
  sound.PlayWav("/nonexistent/12.wav");  // without it: nothing either
}

TEST(MediaLibrary, TheBuiltLibraryLoadsFromTheProgramFolder) {
  MediaLibrary media({"/nonexistent", TAMSEL_MEDIA_BUILD_DIR});
  EXPECT_TRUE(media.CreateSound());
}

}  // namespace
}  // namespace tamsel
