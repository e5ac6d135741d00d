// Text files of the program folder, written from their recipe, and files copied as they are.
#include <QFile>

#include "writers.h"

namespace media {
namespace {

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    throw MediaError("cannot write " + path.toStdString());
}

}  // namespace

// text: settings N N ...  one whole number a line, as the program writes a settings file:
//                         a blank, the digits, a blank, CR LF, nothing after the last line end
//       song-list         the name (less ".mid") of every midi entry of the manifest, in order,
//                         one a line, LF line ends
void WriteText(const Entry& entry, const Context& context) {
  const QStringList words = SplitWords(entry.recipe);
  QByteArray bytes;
  if (words.value(0) == "settings" && words.size() > 1) {
    for (const QString& w : words.mid(1)) {
      bool ok = false;
      w.toLongLong(&ok);
      if (!ok) throw MediaError(entry.name.toStdString() + ": not a whole number: " + w.toStdString());
      bytes += " " + w.toLatin1() + " \r\n";
    }
  } else if (words == QStringList{"song-list"}) {
    for (const Entry& e : *context.entries)
      if (e.kind == "midi") bytes += e.name.chopped(4).toUtf8() + "\n";
    if (bytes.isEmpty()) throw MediaError(entry.name.toStdString() + ": the manifest has no songs");
  } else {
    throw MediaError(entry.name.toStdString() + ": a text recipe is 'settings N...' or 'song-list'");
  }
  WriteBytes(context.outDir.filePath(entry.name), bytes);
}

// copy: PATH  a hand-made file under tools/assets, copied unchanged
void WriteCopy(const Entry& entry, const Context& context) {
  QFile in(context.toolsDir.filePath(entry.recipe.trimmed()));
  if (!in.open(QIODevice::ReadOnly)) throw MediaError("cannot read " + in.fileName().toStdString());
  WriteBytes(context.outDir.filePath(entry.name), in.readAll());
}

}  // namespace media
