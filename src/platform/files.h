#pragma once

#include <QString>

// The program folder (the folder of the executable, where the media and the students' files
// live) and file lookup in it.
namespace platform {

QString ProgramFolder();
void SetProgramFolder(const QString& folder);  // tests run in a folder of their own

// The path of a file in the program folder: the folder, the separator and the name.
QString ProgramPath(const QString& name);

// A directory lookup for an ordinary file; false when nothing is there or the lookup fails.
bool IsOrdinaryFile(const QString& path);

// A student's files are read and written only as ordinary files: never through a symbolic
// link (which could reach outside the program folder), never a pipe or device (which could
// block or never end).

// The whole content of the ordinary file at `path`, when it holds at most `maxBytes`. It is
// opened without following a link and without waiting, so that an entry swapped after the
// look is refused all the same. Otherwise `error` says why: the system's text, or what the
// entry is instead.
struct FileRead {
  enum class Outcome { Read, Absent, Refused };
  Outcome outcome = Outcome::Refused;
  QByteArray content;
  QString error;
};
FileRead ReadOrdinaryFile(const QString& path, qint64 maxBytes);

// Replaces the whole content of the ordinary file at `path` (or creates it) in one step: a
// new file in the same folder, renamed over the old one once every byte is on the disk; the
// former file's permissions are kept. An entry that is not an ordinary file is left alone.
// On failure the former file is left as it was and `error` says why (the system's text).
bool ReplaceFileContent(const QString& path, const QByteArray& content, QString& error);

// Removes what an interrupted replacement left in `folder`: the new files that were never
// renamed over their targets (found by the exact form of their names, and only ordinary
// files). Run when the program starts, before any file is replaced.
void RemoveStaleNewFiles(const QString& folder);

// The uniform reaction to a file error that the program does not stop for: one line naming
// the file and the reason on standard error, control characters shown as escapes (a name or
// a file's content cannot move the terminal); the caller skips the operation and goes on.
void ReportFileError(const QString& path, const QString& reason);

}  // namespace platform
