/*
 * Reads the manifest into entries and supplies the tools that take a recipe apart. ReadManifest
 * checks the shape of each line and its name, but leaves kind and recipe to the code that uses
 * them. A recipe passes through SplitWords and then Params::Parse, after which the settings are
 * checked with AllowOnly and read with Text and Number. Malformed input ends in a MediaError.
 */
#include "manifest.h"

#include <QFile>
#include <QTextStream>

namespace media {

std::vector<Entry> ReadManifest(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw MediaError("cannot read the manifest " + path.toStdString());
  std::vector<Entry> entries;
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  int number = 0;
  while (!in.atEnd()) {
    const QString raw = in.readLine();
    // Counted before blank and comment lines are skipped, so messages give the line's real place
    // in the manifest.
    ++number;
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const qsizetype first = line.indexOf('|');
    const qsizetype second = first < 0 ? -1 : line.indexOf('|', first + 1);
    // Negative when either bar is missing; further bars stay in the recipe, so "a | b | c | d" has
    // the recipe "c | d".
    if (second < 0)
      throw MediaError(QString("manifest line %1: expected 'name | kind | recipe'").arg(number).toStdString());
    Entry entry{line.left(first).trimmed(), line.mid(first + 1, second - first - 1).trimmed(),
                line.mid(second + 1).trimmed(), number};
    if (entry.name.isEmpty() || entry.name.contains('/') || entry.name.contains('\\'))
      throw MediaError(QString("manifest line %1: bad file name").arg(number).toStdString());
    for (const Entry& seen : entries)
      if (seen.name == entry.name)
        throw MediaError(QString("manifest line %1: %2 is already listed on line %3")
                             .arg(number)
                             .arg(entry.name)
                             .arg(seen.line)
                             .toStdString());
    entries.push_back(entry);
  }
  return entries;
}

QStringList SplitWords(const QString& text) {
  QStringList words;
  QString word;
  bool quoted = false, inWord = false;
  for (const QChar c : text) {
    if (c == '"') {
      quoted = !quoted;
      // Set even when nothing follows, so a bare pair of quotes yields an empty word.
      inWord = true;
    } else if (c.isSpace() && !quoted) {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) throw MediaError("unclosed quote in: " + text.toStdString());
  if (inWord) words << word;
  return words;
}

Params Params::Parse(const QStringList& words) {
  Params p;
  for (const QString& w : words) {
    const qsizetype eq = w.indexOf('=');
    // Only the first '=' splits: a=b=c gives a the value b=c. A word starting with '=' is
    // positional, and a repeated key keeps its last value.
    if (eq > 0)
      p.named.insert(w.left(eq), w.mid(eq + 1));
    else
      p.positional << w;
  }
  return p;
}

QString Params::Text(const QString& key, const QString& fallback) const { return named.value(key, fallback); }

double Params::Number(const QString& key, double fallback) const {
  // The fallback covers only an absent key; an empty value, as in size=, fails the conversion and
  // throws.
  if (!named.contains(key)) return fallback;
  bool ok = false;
  const double v = named.value(key).toDouble(&ok);
  if (!ok) throw MediaError("not a number: " + key.toStdString() + "=" + named.value(key).toStdString());
  return v;
}

void Params::AllowOnly(const QStringList& known, const QString& where) const {
  for (auto it = named.cbegin(); it != named.cend(); ++it)
    if (!known.contains(it.key()))
      throw MediaError(where.toStdString() + ": unknown setting '" + it.key().toStdString() +
                       "' (known: " + known.join(", ").toStdString() + ")");
}

}  // namespace media
