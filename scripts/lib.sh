# Shared by the scripts: where to build, how many jobs, and installing what a fresh Debian lacks.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
# How many processes the scripts keep busy at once: JOBS from the environment, else one
# for each processor.
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
[[ "$JOBS" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a number of jobs, 1 or more, not '$JOBS'" >&2; exit 2; }

# ffmpeg encodes the composed music as the WMA tracks the game plays; libxcb1-dev lets the
# game name the desktop's root window, which keeps its messages over all its windows, and
# libx11-dev the display Qt opened; ccache keeps what was compiled for the next build, in
# this tree or a fresh clone.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
  libx11-dev ffmpeg ccache)
# What the game needs at run time beyond the libraries it links: the media
# back-end's plugins, the WMA decoder (libav) and the ASF demuxer (ugly) for the music;
# Qt's Wayland platform, for a player who runs the game on Wayland itself.
RUNTIME_PACKAGES=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  gstreamer1.0-plugins-ugly qt6-wayland)
# xvfb and xdotool let the smoke checks drive the real game on a virtual display, openbox
# (with xprop from x11-utils and wmctrl) gives the window tests a real window manager, and
# xfwm4 (run on a session bus of dbus's with xfconf's settings service, as Xfce runs it) and
# metacity two more, which activate and stack windows each in their own way, and twm (with
# xfonts-base's font) one that speaks no EWMH and lists no stacking order; mutter and
# kwin-wayland are GNOME's and KDE's Wayland compositors, run headless with their Xwayland;
# the install check validates the desktop entry and the metainfo with appstream's and
# desktop-file-utils' validators; pulseaudio gives the music check a sound output where the
# machine has none, and pulseaudio-utils' parec lets the sound tests listen to it; pipewire,
# its PulseAudio service and wireplumber give the sound tests the server GNOME and KDE run;
# locales holds the sources of the locales the tests set (ensure_test_locales).
# kwin-wayland is also the headless compositor of the native Wayland check, qt6-wayland the
# game's Wayland plugin, and libwayland-dev (with wayland-scanner) and plasma-wayland-protocols
# build the small client that presses and types through KWin's fake input; libglib2.0-dev
# (GIO, with pkg-config) the one that does so through mutter's remote-desktop service.
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xdotool openbox xfwm4 dbus xfconf metacity twm
  xfonts-base x11-utils wmctrl mutter kwin-wayland xwayland appstream desktop-file-utils
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber locales qt6-wayland
  libwayland-dev plasma-wayland-protocols libglib2.0-dev pkg-config)
BENCH_PACKAGES=(libbenchmark-dev)

# Installs the packages that are not there yet, as root or through sudo.
ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Generates the UTF-8 locales the tests set themselves, where missing: Turkish, whose case
# rules fold 'I' apart from ASCII, and US English. A fresh Debian generates none of them;
# without them those tests skip, saying so.
ensure_test_locales() {
  local lang sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  for lang in tr_TR en_US; do
    locale -a 2>/dev/null | grep -qx "$lang.utf8" && continue
    echo "Generating the locale $lang.UTF-8"
    $sudo localedef -i "$lang" -f UTF-8 "$lang.UTF-8" ||
      echo "Could not generate $lang.UTF-8: the tests that set it skip." >&2
  done
}

# Whether ccache is there and can write its cache; without it the build compiles plainly.
ccache_usable() {
  local dir
  command -v ccache >/dev/null && dir=$(ccache -k cache_dir 2>/dev/null) && mkdir -p "$dir" 2>/dev/null &&
    [ -w "$dir" ]
}
# configure <build dir> <cmake options...>: compiles through ccache where it is usable.
configure() {
  local dir="$1"; shift
  local cache=(-UCMAKE_CXX_COMPILER_LAUNCHER -UCMAKE_C_COMPILER_LAUNCHER)
  if ccache_usable; then
    cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$ROOT" -B "$dir" -G Ninja "${cache[@]}" "$@"
}
# The cache lives outside the tree (ccache's own folder, ~/.cache/ccache by default), so
# a fresh clone starts from it. Paths inside the tree are hashed relative to the build
# folder, and the folder itself is not hashed: a clone at another path still hits.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
