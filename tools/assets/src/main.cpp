// park_media: writes the files of the manifest into the program's media folder.
//   park_media MANIFEST OUTPUT_FOLDER [--design FOLDER] [NAME...]
// The design pictures of the menu window go to the --design folder. With names, only those
// entries are written. Every entry is attempted; the exit status is
// 1 when any of them failed.
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <set>

#include "writers.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");  // pictures are drawn without a screen
  QGuiApplication app(argc, argv);
  QTextStream err(stderr), out(stdout);
  QStringList args = app.arguments();
  QString designDir;
  if (const qsizetype at = args.indexOf("--design"); at >= 3 && at + 1 < args.size()) {
    designDir = args[at + 1];
    args.remove(at, 2);
  }
  if (args.size() < 3 || args.contains("--design")) {
    err << "usage: park_media MANIFEST OUTPUT_FOLDER [--design FOLDER] [NAME...]\n";
    return 2;
  }
  using namespace media;
  using Writer = void (*)(const Entry&, const Context&);
  const std::map<QString, Writer> writers{
      {"picture", WritePicture}, {"design", WriteDesign}, {"voice", WriteVoice}, {"sfx", WriteSfx},
      {"silence", WriteSilence}, {"mix", WriteMix},       {"midi", WriteSong},   {"text", WriteText},
      {"copy", WriteCopy},
  };
  try {
    const std::vector<Entry> entries = ReadManifest(args[1]);
    QTemporaryDir scratch;
    if (!scratch.isValid()) throw MediaError("cannot make a scratch folder");
    const QDir outDir(args[2]);
    if (!outDir.exists() && !QDir().mkpath(args[2])) throw MediaError("cannot make " + args[2].toStdString());
    const Context context{QFileInfo(args[1]).absoluteDir(), outDir, designDir, QDir(scratch.path()), &entries,
                          &writers};
    const std::set<QString> only(args.begin() + 3, args.end());
    int failed = 0, written = 0;
    std::set<QString> listed;
    for (const Entry& entry : entries) {
      if (entry.kind != "design") listed.insert(entry.name);
      if (!only.empty() && !only.count(entry.name)) continue;
      const auto writer = writers.find(entry.kind);
      try {
        if (writer == writers.end()) throw MediaError("unknown kind '" + entry.kind.toStdString() + "'");
        writer->second(entry, context);
        ++written;
      } catch (const MediaError& e) {
        err << "manifest line " << entry.line << " (" << entry.name << "): " << e.what() << "\n";
        ++failed;
      }
      err.flush();
    }
    for (const QString& name : outDir.entryList(QDir::Files))
      if (!listed.count(name)) err << "note: " << name << " is in " << args[2] << " but not in the manifest\n";
    out << written << " files written, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
  } catch (const MediaError& e) {
    err << e.what() << "\n";
    return 1;
  }
}
