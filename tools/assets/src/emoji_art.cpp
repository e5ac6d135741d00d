/*
 * Turns an emoji glyph into a standalone SVG document, using JSON tables installed on disk.
 * EmojiSvg spells the glyph as a code point key, looks up its name, follows aliases to a drawing,
 * refuses drawings with unsupported elements and wraps the body in an svg element. The parsed
 * tables are kept for the whole run, and the failures it detects leave as MediaError.
 */
#include "emoji_art.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <memory>

#include "manifest.h"

namespace media {
namespace {

// The package's two tables: each emoji's code points (lower-case hex joined by '-', without
// the emoji presentation selector U+FE0F) to its name, and each name to its drawing.
struct EmojiSet {
  QJsonObject names, icons, aliases;
  int width = 128, height = 128;
};

QJsonObject ReadJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw MediaError("cannot read " + path.toStdString() + ": run tools/assets/setup.sh to install the emoji drawings");
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (!document.isObject()) throw MediaError(path.toStdString() + ": " + error.errorString().toStdString());
  return document.object();
}

// Read once per run: the drawings are 25 MB of JSON.
const EmojiSet& Set(const QDir& toolsDir) {
  // The first call's toolsDir decides which package is read; later calls get the same tables
  // whatever folder they pass.
  static std::unique_ptr<EmojiSet> set;
  if (!set) {
    const QDir package(toolsDir.filePath("node_modules/@iconify-json/noto"));
    auto loaded = std::make_unique<EmojiSet>();
    loaded->names = ReadJson(package.filePath("chars.json"));
    const QJsonObject icons = ReadJson(package.filePath("icons.json"));
    loaded->icons = icons["icons"].toObject();
    loaded->aliases = icons["aliases"].toObject();
    loaded->width = icons["width"].toInt(128);
    loaded->height = icons["height"].toInt(128);
    // Stored only once both files have parsed, so a throw above leaves the pointer null and the
    // next call reads again.
    set = std::move(loaded);
  }
  return *set;
}

QString CodePoints(const QString& glyph) {
  QStringList hex;
  // toUcs4 joins surrogate pairs into one number each; U+2764 U+FE0F becomes "2764".
  for (const char32_t c : glyph.toUcs4())
    if (c != 0xFE0F) hex << QString::number(quint32(c), 16);
  return hex.join('-');
}

}  // namespace

QByteArray EmojiSvg(const QDir& toolsDir, const QString& glyph) {
  const EmojiSet& set = Set(toolsDir);
  const QString code = CodePoints(glyph);
  QString name = set.names[code].toString();
  if (name.isEmpty())
    throw MediaError("emoji: the Noto drawings have no " + glyph.toStdString() + " (U+" + code.toUpper().toStdString() + ")");
  // An alias may name another alias, so parents are followed until a name has its own drawing; a
  // dead end leaves the body empty and throws below.
  while (!set.icons.contains(name) && set.aliases.contains(name))
    name = set.aliases[name].toObject()["parent"].toString();
  const QJsonObject icon = set.icons[name].toObject();
  const QString body = icon["body"].toString();
  if (body.isEmpty()) throw MediaError("emoji: the drawing " + name.toStdString() + " is empty");
  for (const char* unsupported : {"<clipPath", "<mask", "<symbol", "<filter", "<pattern"})
    if (body.contains(QLatin1String(unsupported)))
      throw MediaError("emoji: the drawing of " + glyph.toStdString() + " uses " + (unsupported + 1) +
                       ", which Qt SVG does not draw");
  const int width = icon["width"].toInt(set.width), height = icon["height"].toInt(set.height);
  // The body is filled in last, since a later arg() would take any %1 inside it for a placeholder.
  return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                 "width=\"%1\" height=\"%2\" viewBox=\"%3 %4 %1 %2\">%5</svg>")
      .arg(width)
      .arg(height)
      .arg(icon["left"].toInt(0))
      .arg(icon["top"].toInt(0))
      .arg(body)
      .toUtf8();
}

}  // namespace media
