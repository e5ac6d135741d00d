// The manifest: one line per file of assets/, "name | kind | recipe", '#' starts a comment.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace media {

struct Entry {
  QString name;    // file name in assets/
  QString kind;    // picture, voice, sfx, silence, midi, text, copy
  QString recipe;  // the rest of the line, read by the kind's writer
  int line = 0;    // line number in the manifest, for messages
};

// A recipe or manifest that cannot be followed. The message names what is wrong.
struct MediaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<Entry> ReadManifest(const QString& path);

// A recipe split into words: blanks separate words, a double-quoted part keeps its blanks
// (the quotes are dropped), so `say="Step right up!"` is one word.
QStringList SplitWords(const QString& text);

// Words of the form key=value, and the other (positional) words in order.
struct Params {
  QMap<QString, QString> named;
  QStringList positional;

  static Params Parse(const QStringList& words);
  bool Has(const QString& key) const { return named.contains(key); }
  QString Text(const QString& key, const QString& fallback = {}) const;
  double Number(const QString& key, double fallback) const;
  // Every key must be one of the known ones: a misspelt key is an error, not ignored.
  void AllowOnly(const QStringList& known, const QString& where) const;
};

}  // namespace media
