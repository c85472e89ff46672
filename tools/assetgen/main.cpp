#include <QGuiApplication>
#include <cstdio>

#include "asset_out.h"
#include "families.h"

int main(int argc, char** argv) {
  // The build may run without a display; fonts and painting still need a GUI application.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: tamsel_assetgen <output folder>\n");
    return 2;
  }
  tamsel::assetgen::AssetOut out(QString::fromLocal8Bit(argv[1]));
  for (auto family : tamsel::assetgen::families) family(out);
  for (const QString& failed : out.failures())
    std::fprintf(stderr, "tamsel_assetgen: could not write %s\n", qPrintable(failed));
  return out.failures().isEmpty() ? 0 : 1;
}
