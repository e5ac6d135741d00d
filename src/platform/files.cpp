#include "platform/files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace platform {
namespace {

QString& FolderOverride() {
  static QString folder;
  return folder;
}

}  // namespace

QString ProgramFolder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { FolderOverride() = folder; }

QString ProgramPath(const QString& name) { return ProgramFolder() + '/' + name; }

bool IsOrdinaryFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && info.isFile();
}

bool ReplaceFileContent(const QString& path, const QByteArray& content, QString& error) {
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows here and the new file is discarded
  // instead of replacing the old one.
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(content) == content.size() &&
      file.commit()) {
    return true;
  }
  error = file.errorString();
  return false;
}

void ReportFileError(const QString& path, const QString& reason) {
  std::fprintf(stderr, "%s: %s\n", qUtf8Printable(path), qUtf8Printable(reason));
  std::fflush(stderr);
}

}  // namespace platform
