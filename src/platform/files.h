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

// Replaces the file's whole content in one step: a new file in the same folder, renamed over
// the old one once every byte is written. On failure the former file is left as it was and
// `error` says why.
bool ReplaceFileContent(const QString& path, const QByteArray& content, QString& error);

// The uniform reaction to a file error that the program does not stop for: one line naming
// the file and the reason on standard error; the caller skips the operation and goes on.
void ReportFileError(const QString& path, const QString& reason);

}  // namespace platform
