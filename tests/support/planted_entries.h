#pragma once

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "support/program_folder.h"

// Directory entries that are not ordinary files, planted under a student's file name: what a
// careless copy or a hostile user can leave in the program folder. `outside` is an ordinary
// file in another folder, which the program must never read, write or create through a link.
struct PlantedEntry {
  const char* what;
  std::function<void(const TestProgramFolder& folder, const QString& name, const QString& outside)> plant;
};

inline const std::vector<PlantedEntry>& NotOrdinaryEntries() {
  static const std::vector<PlantedEntry> entries = {
      {"a link to a file outside the folder",
       [](const TestProgramFolder& folder, const QString& name, const QString& outside) {
         QFile::link(outside, folder.Path(name));
       }},
      {"a dangling link",
       [](const TestProgramFolder& folder, const QString& name, const QString& outside) {
         QFile::link(outside + ".created", folder.Path(name));
       }},
      {"a link to an endless device",
       [](const TestProgramFolder& folder, const QString& name, const QString&) {
         QFile::link("/dev/zero", folder.Path(name));
       }},
      {"a directory",
       [](const TestProgramFolder& folder, const QString& name, const QString&) {
         QDir().mkdir(folder.Path(name));
       }},
      {"a named pipe",
       [](const TestProgramFolder& folder, const QString& name, const QString&) {
         mkfifo(QFile::encodeName(folder.Path(name)).constData(), 0600);
       }},
  };
  return entries;
}

// An ordinary file in a folder of its own, beyond the program folder: what a planted link
// points at.
class OutsideFile {
 public:
  explicit OutsideFile(const QByteArray& content = "outside") : content_(content) {
    QFile file(Path());
    if (file.open(QIODevice::WriteOnly)) file.write(content_);
  }
  QString Path() const { return dir_.filePath("outside.txt"); }
  // It holds what it was made with, and nothing was created beside it (where the dangling
  // link points).
  bool Untouched() const {
    QFile file(Path());
    const auto entries = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return file.open(QIODevice::ReadOnly) && file.readAll() == content_ && entries == QStringList{"outside.txt"};
  }

 private:
  QTemporaryDir dir_;
  QByteArray content_;
};

// What kind of entry stands at `path`, without following a link: to check that it is still
// the one planted.
inline QString EntryKind(const QString& path) {
  struct stat entry {};
  if (lstat(QFile::encodeName(path).constData(), &entry) != 0) return "absent";
  if (S_ISLNK(entry.st_mode)) return "link to " + QFileInfo(path).symLinkTarget();
  if (S_ISDIR(entry.st_mode)) return "directory";
  if (S_ISFIFO(entry.st_mode)) return "pipe";
  return S_ISREG(entry.st_mode) ? "file" : "other";
}
