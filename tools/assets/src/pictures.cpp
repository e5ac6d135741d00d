// Pictures: "WxH ; routine settings... ; routine settings..." drawn in order on a black
// canvas and saved as baseline JPEG into assets/, or, for the design pictures of the menu
// window (built into the program as resources), as PNG into their own folder. The routines
// live in pictures/: the shared drawing kit (kit.h) and one file per activity, merged into
// one lookup in pictures/routines.cpp. A new kind of picture needs one manifest line and, at
// most, one new routine in its activity's file and table (routines.h says how to add an
// activity).
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include "pictures/routines.h"
#include "writers.h"

namespace media {
namespace {

// Draws the picture of a recipe: its size, then its routines in order on a black canvas.
QImage Draw(const QString& recipe) {
  const QStringList steps = recipe.split(';');
  const QStringList dims = steps.front().trimmed().split('x');
  bool okW = false, okH = false;
  const QSize size(dims.value(0).toInt(&okW), dims.size() == 2 ? dims[1].toInt(&okH) : 0);
  if (!okW || !okH || size.width() < 1 || size.height() < 1)
    throw MediaError("a picture recipe starts with its size, WxH");

  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);  // the stage is black: every picture is drawn on pure black
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (qsizetype i = 1; i < steps.size(); ++i) {
    const QStringList words = SplitWords(steps[i]);
    if (words.isEmpty()) continue;
    const auto found = Routines().find(words.front());
    if (found == Routines().end()) throw MediaError("no drawing routine called " + words.front().toStdString());
    found->second(painter, Params::Parse(words.mid(1)), size);
  }
  painter.end();
  return image;
}

}  // namespace

void WritePicture(const Entry& entry, const Context& context) {
  toolsDir = context.toolsDir;
  const QImage image = Draw(entry.recipe);
  QImageWriter writer(context.outDir.filePath(entry.name), "jpeg");
  writer.setQuality(92);           // baseline: Qt writes progressive JPEG only when asked to
  writer.setOptimizedWrite(true);  // optimised Huffman tables: smaller, still baseline
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
    throw MediaError("cannot write " + entry.name.toStdString() + ": " + writer.errorString().toStdString());
}

void WriteDesign(const Entry& entry, const Context& context) {
  if (context.designDir.isEmpty())
    throw MediaError("no folder for the design pictures was given (--design FOLDER)");
  if (!entry.name.endsWith(".png")) throw MediaError("a design picture is a .png file");
  if (!QDir().mkpath(context.designDir)) throw MediaError("cannot make " + context.designDir.toStdString());
  toolsDir = context.toolsDir;
  const QImage image = Draw(entry.recipe);
  QImageWriter writer(QDir(context.designDir).filePath(entry.name), "png");
  writer.setQuality(0);  // for PNG the strongest compression: lossless, and small in the resources
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
    throw MediaError("cannot write " + entry.name.toStdString() + ": " + writer.errorString().toStdString());
}

}  // namespace media
