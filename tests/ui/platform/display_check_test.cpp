#include "platform/display_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <string>

namespace tamsel {
namespace {

// A compositor's listening socket at that path.
int Listen(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  EXPECT_EQ(listen(listener, 4), 0);
  return listener;
}

// At hand while a compositor listens on the socket named, by name in the runtime folder or
// by path; not where none is named, nor once the compositor is gone and its socket left.
TEST(WaylandAtHand, OnlyWhereACompositorListensOnTheSocketNamed) {
  const QTemporaryDir runtime;
  const std::string folder = runtime.path().toStdString();
  const std::string path = folder + "/wayland-9";
  const int compositor = Listen(path);
  EXPECT_TRUE(WaylandAtHand("wayland-9", folder.c_str()));
  EXPECT_TRUE(WaylandAtHand(path.c_str(), nullptr));
  EXPECT_FALSE(WaylandAtHand("wayland-9", nullptr));
  EXPECT_FALSE(WaylandAtHand("wayland-8", folder.c_str()));
  EXPECT_FALSE(WaylandAtHand("", folder.c_str()));
  EXPECT_FALSE(WaylandAtHand(nullptr, folder.c_str()));
  close(compositor);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(WaylandAtHand("wayland-9", folder.c_str()));
}

}  // namespace
}  // namespace tamsel
