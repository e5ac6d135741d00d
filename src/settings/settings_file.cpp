#include "settings/settings_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "platform/files.h"
#include "settings/options.h"
#include "settings/student_files.h"

namespace {

constexpr int ValueCount = 26;
constexpr int SingleValueCount = 10;

using SettingsValues = std::array<long long, ValueCount>;

// A settings file is 26 short lines; what a hand-made one holds beyond that is not read, but a
// file larger than this is not a settings file.
constexpr qint64 MaxFileBytes = 64 * 1024;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign and at least one digit, nothing else.
bool IsWholeNumber(const QByteArray& token) {
  const qsizetype digits = token.startsWith('+') || token.startsWith('-') ? 1 : 0;
  return token.size() > digits && std::all_of(token.begin() + digits, token.end(), IsDigit);
}

// The token as the error line shows it: its first bytes, and its length when it is longer.
QString Excerpt(const QByteArray& token) {
  constexpr qsizetype Shown = 24;
  if (token.size() <= Shown) return QString::fromUtf8(token);
  return QString::fromUtf8(token.left(Shown)) + QString("... (%1 bytes)").arg(token.size());
}

// Reads the first 26 whole numbers, each optionally signed; what follows them is not read.
std::optional<SettingsValues> ParseValues(const QByteArray& content, QString& reason) {
  SettingsValues values{};
  qsizetype at = 0;
  for (int i = 0; i < ValueCount; ++i) {
    while (at < content.size() && IsSeparator(content[at])) ++at;
    const qsizetype start = at;
    while (at < content.size() && !IsSeparator(content[at])) ++at;
    if (start == at) {
      reason = QString("only %1 of the 26 settings are there").arg(i);
      return std::nullopt;
    }
    const QByteArray token = content.mid(start, at - start);
    if (!IsWholeNumber(token)) {
      reason = QString("setting %1 is not a whole number: %2").arg(i + 1).arg(Excerpt(token));
      return std::nullopt;
    }
    const char* first = token.constData() + (token.startsWith('+') ? 1 : 0);  // from_chars takes no plus sign
    if (std::from_chars(first, token.constData() + token.size(), values[i]).ec != std::errc()) {
      reason = QString("setting %1 is out of range: %2").arg(i + 1).arg(Excerpt(token));
      return std::nullopt;
    }
  }
  return values;
}

template <typename T>
bool Fits(long long value) {
  return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

// The variables in file order; AnimationSpeed is the one 32-bit value.
std::array<int16_t*, SingleValueCount> SixteenBitSingles() {
  return {&Options::AccessMethod, &Options::ScanTime, nullptr, &Options::FieldChoice,
          &Options::MusicOption, &Options::SoundFxOption, &Options::PromptOption,
          &Options::PromptInterval, &Options::StartActivity, &Options::AnnounceOption};
}

constexpr int AnimationSpeedLine = 2;

bool AllFit(const SettingsValues& values, QString& reason) {
  for (int i = 0; i < ValueCount; ++i) {
    const bool fits = i == AnimationSpeedLine ? Fits<int32_t>(values[i]) : Fits<int16_t>(values[i]);
    if (!fits) {
      reason = QString("setting %1 is out of range: %2").arg(i + 1).arg(values[i]);
      return false;
    }
  }
  return true;
}

void Assign(const SettingsValues& values) {
  const auto singles = SixteenBitSingles();
  for (int i = 0; i < SingleValueCount; ++i) {
    if (i == AnimationSpeedLine) {
      Options::AnimationSpeed = static_cast<int32_t>(values[i]);
    } else {
      *singles[i] = static_cast<int16_t>(values[i]);
    }
  }
  for (int activity = 1; activity <= Options::ActivityCount; ++activity) {
    Options::ActivityEnabled[activity] = static_cast<int16_t>(values[SingleValueCount + activity - 1]);
  }
}

SettingsValues Collect() {
  SettingsValues values{};
  const auto singles = SixteenBitSingles();
  for (int i = 0; i < SingleValueCount; ++i) {
    values[i] = i == AnimationSpeedLine ? Options::AnimationSpeed : *singles[i];
  }
  for (int activity = 1; activity <= Options::ActivityCount; ++activity) {
    values[SingleValueCount + activity - 1] = Options::ActivityEnabled[activity];
  }
  return values;
}

// A blank where the sign would stand (or the minus sign), the digits, a blank, CR LF.
QByteArray WrittenLine(long long value) {
  const QByteArray digits = QByteArray::number(value < 0 ? -value : value);
  return (value < 0 ? "-" : " ") + digits + " \r\n";
}

std::optional<QString> SettingsPath(const QString& name) {
  return StudentFilePathOrReport(SettingsFileBaseName(name), ".lgn");
}

}  // namespace

QString SettingsFileBaseName(const QString& name) {
  return TrimBlanks(name.isEmpty() ? QString("default") : name);
}

void LoadOptions(QString name) {
  const auto path = SettingsPath(name);
  if (!path) return;
  const platform::FileRead file = platform::ReadOrdinaryFile(*path, MaxFileBytes);
  if (file.outcome != platform::FileRead::Outcome::Read) {
    platform::ReportFileError(*path, "settings not loaded: " + file.error);
    return;
  }
  QString reason;
  const auto values = ParseValues(file.content, reason);
  if (!values || !AllFit(*values, reason)) {
    platform::ReportFileError(*path, "settings not loaded: " + reason);
    return;
  }
  Assign(*values);
}

bool SaveOptions(QString name) {
  const auto path = SettingsPath(name);
  if (!path) return false;
  QByteArray content;
  for (const long long value : Collect()) content += WrittenLine(value);
  QString error;
  if (!platform::ReplaceFileContent(*path, content, error)) {
    platform::ReportFileError(*path, "settings not saved, the former file is kept: " + error);
    return false;
  }
  return true;
}
