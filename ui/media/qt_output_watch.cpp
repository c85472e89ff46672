/*
 * Starts a stream on the default output and suspends it at once, leaving its state to answer
 * Lost().
 */
#include "media/qt_output_watch.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace tamsel {

QtOutputWatch::QtOutputWatch()
    : stream_(QMediaDevices::defaultAudioOutput(),
              QMediaDevices::defaultAudioOutput().preferredFormat()) {
  stream_.start();
  stream_.suspend();
}

}  // namespace tamsel
