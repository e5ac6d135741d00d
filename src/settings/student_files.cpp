/*
 * Turns a student's name into a path in the program folder once each character has passed the
 * check. The reporting variant builds the refused path only to name it in the error line.
 */
#include "settings/student_files.h"

#include "platform/files.h"

namespace {

bool IsSafeFileNameComponent(const QString& name) {
  for (const QChar c : name) {
    if (c == '/' || c == '\\' || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  }
  return true;
}

}  // namespace

std::optional<QString> StudentFilePath(const QString& name, const QString& extension) {
  if (!IsSafeFileNameComponent(name)) return std::nullopt;
  return platform::ProgramPath(name + extension);
}

std::optional<QString> StudentFilePathOrReport(const QString& name, const QString& extension) {
  auto path = StudentFilePath(name, extension);
  if (!path) {
    platform::ReportFileError(platform::ProgramPath(name + extension),
                              "refused: the student's name cannot be part of a file name");
  }
  return path;
}

// Two blanks, Ann and one blank give first 2 and last 5, so mid(2, 3); a name of blanks alone ends
// with both equal and gives an empty string.
QString TrimBlanks(const QString& name) {
  qsizetype first = 0;
  qsizetype last = name.size();
  while (first < last && name[first] == ' ') ++first;
  while (last > first && name[last - 1] == ' ') --last;
  return name.mid(first, last - first);
}
