#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "asset_out.h"
#include "families.h"

namespace {

// The game's list of the pictures and sounds made here, as C++ the game compiles in: the
// game checks for them at start, wherever its data folder is.
bool writeNameSource(const QString& path, const QStringList& gameNames) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QTextStream out(&file);
  out << "// Written by tamsel_assetgen: the pictures and sounds it made, by their game names.\n"
         "#include \"generated_assets.h\"\n\n"
         "namespace tamsel {\n\n"
         "std::span<const std::string_view> GeneratedAssetNames() {\n"
         "  static constexpr std::string_view names[] = {\n";
  for (const QString& name : gameNames) out << "      R\"(" << name << ")\",\n";
  out << "  };\n  return names;\n}\n\n}  // namespace tamsel\n";
  out.flush();
  return file.error() == QFile::NoError;
}

}  // namespace

int main(int argc, char** argv) {
  // The build may run without a display; fonts and painting still need a GUI application.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: tamsel_assetgen <output folder> <name list source>\n");
    return 2;
  }
  tamsel::assetgen::AssetOut out(QString::fromLocal8Bit(argv[1]));
  for (auto family : tamsel::assetgen::families) family(out);
  for (const QString& failure : out.failures())
    std::fprintf(stderr, "tamsel_assetgen: %s\n", qPrintable(failure));
  const QString namesSource = QString::fromLocal8Bit(argv[2]);
  if (!writeNameSource(namesSource, out.gameNames())) {
    std::fprintf(stderr, "tamsel_assetgen: could not write %s\n", qPrintable(namesSource));
    return 1;
  }
  return out.failures().isEmpty() ? 0 : 1;
}
