#include "stage/session_stats.h"

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <optional>

#include "platform/clock.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "settings/student_files.h"

namespace {

const QByteArray LineEnd = "\r\n";

// A block is about 250 bytes, so this holds some 60,000 visits; a larger file is not a
// statistics file, and is neither read whole nor rewritten.
constexpr qint64 MaxStatsBytes = 16 * 1024 * 1024;

// "#": the digits, and nothing at all for zero.
QString DigitsOrNothing(long long value) { return value == 0 ? QString() : QString::number(value); }

QStringList StatsBlock() {
  QStringList block;
  block << QString(49, '=') << StatsDateTime(platform::CurrentDateTime())
        << "Access Method: " + AccessMethodText()
        << "Field of Choices: " + DigitsOrNothing(Options::FieldChoice)
        << "Number of Presses = " + GroupedThousands(Globvars::Presses);
  if (Options::AccessMethod != Options::CauseAndEffect) {
    block << "Number of Incorrect Presses = " + GroupedThousands(Globvars::IncorrectPresses);
  }
  block << SessionLengthLine(Globvars::SessionStart, platform::SecondsSinceMidnight());
  return block;
}

// The content with every line ended by CR LF: CR LF, LF and CR all end a line, and a last
// line without a line end gets one. Each line is copied as a block, so a long history costs
// little more than the copy.
QByteArray WithCrLfLineEnds(const QByteArray& content) {
  QByteArray lines;
  lines.reserve(content.size() + LineEnd.size());
  const char* at = content.constData();
  const char* const end = at + content.size();
  while (at < end) {
    const char* lineEnd = at;
    while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n') ++lineEnd;
    lines.append(at, lineEnd - at).append(LineEnd);
    if (lineEnd < end) lineEnd += (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n') ? 2 : 1;
    at = lineEnd;
  }
  return lines;
}

void ReplaceFile(const QString& path, const QByteArray& content) {
  QString error;
  if (!platform::ReplaceFileContent(path, content, error)) {
    platform::ReportFileError(path, "not written, the former file is kept: " + error);
  }
}

// The former statistics: an empty history when there is no file yet, nothing when the entry
// there is not an ordinary file of a readable size or cannot be read.
std::optional<QByteArray> ReadFormerStats(const QString& path, bool& existed) {
  const platform::FileRead file = platform::ReadOrdinaryFile(path, MaxStatsBytes);
  existed = file.outcome == platform::FileRead::Outcome::Read;
  if (file.outcome == platform::FileRead::Outcome::Absent) return QByteArray();
  if (!existed) {
    platform::ReportFileError(path, "statistics not written, the file cannot be read: " + file.error);
    return std::nullopt;
  }
  return WithCrLfLineEnds(file.content);
}

void WriteStudentStats(const QString& statsPath, const QString& copyPath) {
  bool existed = false;
  const auto former = ReadFormerStats(statsPath, existed);
  if (!former) return;
  if (existed) {
    ReplaceFile(copyPath, *former);
  } else {
    QFile::remove(copyPath);  // a copy of a history that is gone
  }
  QByteArray content;
  for (const QString& line : StatsBlock()) content += line.toUtf8() + LineEnd;
  ReplaceFile(statsPath, content + *former);
}

}  // namespace

QString StatsDateTime(const QDateTime& when) { return QLocale::c().toString(when, "M/d/yy hh:mm AP"); }

QString GroupedThousands(long long value) {
  QString digits = QString::number(value < 0 ? -value : value);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, ',');
  return value < 0 ? "-" + digits : digits;
}

QString AccessMethodText() {
  switch (Options::AccessMethod) {
    case Options::StepScanning: return "Step Scanning";
    case Options::MouseOrTouch: return "Mouse / Touch Window";
    case Options::TimedScanning: return "Timed Scan: Scan set to " + GroupedThousands(Options::ScanTime) + " seconds";
    case Options::CauseAndEffect: return "Simple Cause & Effect";
    default: return QString();
  }
}

QString SessionLengthLine(float sessionStart, float now) {
  // A visit that went past midnight is a day shorter on the clock; the day is added back.
  long long seconds = static_cast<long long>(std::floor(platform::ElapsedBetween(sessionStart, now)));
  const long long hours = seconds / 3600;
  seconds -= hours * 3600;
  const long long minutes = seconds / 60;
  seconds -= minutes * 60;
  return "Session Length = " + GroupedThousands(hours) + " Hours, " + GroupedThousands(minutes) +
         " Minutes, " + GroupedThousands(seconds) + " Seconds ";
}

void WriteSessionStats() {
  if (Globvars::CurrentStudent != "default") {
    const auto statsPath = StudentFilePathOrReport(Globvars::CurrentStudent, ".sta");
    const auto copyPath = StudentFilePathOrReport(Globvars::CurrentStudent, ".tmp");
    if (statsPath && copyPath) WriteStudentStats(*statsPath, *copyPath);
  }
  Globvars::Presses = 0;
  Globvars::IncorrectPresses = 0;
}
