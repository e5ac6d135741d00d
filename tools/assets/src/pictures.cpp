// Pictures: "WxH ; routine settings... ; routine settings..." drawn in order on a black
// canvas and saved as baseline JPEG. A new kind of picture needs one manifest line and, at
// most, one new routine in the table at the end of this file.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <map>

#include "writers.h"

namespace media {
namespace {

QColor Colour(const QString& text) {
  const QColor c = QColor::fromString(text);
  if (!c.isValid()) throw MediaError("not a colour: " + text.toStdString());
  return c;
}

QList<QColor> Colours(const QString& list) {
  QList<QColor> out;
  for (const QString& part : list.split(',', Qt::SkipEmptyParts)) out << Colour(part.trimmed());
  if (out.isEmpty()) throw MediaError("empty colour list");
  return out;
}

// Theatre-marquee lights: a staggered lattice of round bulbs with hot white centres. Bulbs sit
// at a quarter and three quarters of each pitch-square and are wider than half the pitch, so
// every row and every column of pixels crosses bulbs: any 3-pixel strip of the picture (the
// scan frame shows only such strips around a chosen object) is a chain of lights. Colours run
// diagonally, so a strip in any direction cycles through them.
void Marquee(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"pitch", "radius", "colours", "glow"}, "marquee");
  const double pitch = s.Number("pitch", 12);
  const double radius = s.Number("radius", pitch * 0.4);
  if (pitch < 4 || radius * 4 < pitch) throw MediaError("marquee: the bulbs must be wider than half the pitch");
  const QList<QColor> palette = Colours(s.Text("colours", "#ff1a1a,#ffd21a,#ffffff"));
  const QColor glow = Colour(s.Text("glow", "#401000"));
  p.save();
  p.fillRect(QRect(QPoint(0, 0), size), glow);
  p.setPen(Qt::NoPen);
  const int cols = int(std::ceil(size.width() / pitch)) + 1;
  const int rows = int(std::ceil(size.height() / pitch)) + 1;
  for (int t = 0; t < 2; ++t)
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const QPointF centre((c + 0.25 + 0.5 * t) * pitch, (r + 0.25 + 0.5 * t) * pitch);
        const QColor base = palette[(c + r + 2 * t) % palette.size()];
        QRadialGradient g(centre, radius, centre - QPointF(radius * 0.2, radius * 0.2));
        // a soft rim that melts into the glow: bright lights, and no hard edges for
        // the JPEG to spend its bytes on
        g.setColorAt(0.0, QColor(255, 255, 240));
        g.setColorAt(0.3, base.lighter(115));
        g.setColorAt(0.6, base);
        g.setColorAt(1.0, glow);
        p.setBrush(g);
        p.drawEllipse(centre, radius, radius);
      }
  p.restore();
}

// One emoji of the Noto Color Emoji font: drawn at the font's own bitmap size, cropped to
// its visible pixels, then scaled so that its longer side is `size`, centred on (x, y).
void Emoji(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"size", "x", "y", "rotate", "mirror", "opacity"}, "emoji");
  if (s.positional.size() != 1) throw MediaError("emoji: give exactly one glyph");
  QImage glyph(320, 320, QImage::Format_ARGB32_Premultiplied);
  glyph.fill(Qt::transparent);
  {
    QPainter gp(&glyph);
    QFont font("Noto Color Emoji");
    font.setPixelSize(136);
    gp.setFont(font);
    gp.drawText(glyph.rect(), Qt::AlignCenter, s.positional.front());
  }
  QRect box;
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (qAlpha(glyph.pixel(x, y)) > 8) box |= QRect(x, y, 1, 1);
  if (box.isEmpty()) throw MediaError("emoji: the font has no picture for " + s.positional.front().toStdString());
  const QImage cropped = glyph.copy(box);
  const double scale = s.Number("size", 200) / std::max(box.width(), box.height());
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setOpacity(s.Number("opacity", 1.0));
  p.translate(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  p.rotate(s.Number("rotate", 0));
  p.scale(s.Number("mirror", 0) != 0 ? -scale : scale, scale);
  p.drawImage(QPointF(-cropped.width() / 2.0, -cropped.height() / 2.0), cropped);
  p.restore();
}

// Shared settings of the plain shapes: the box, the fill, the outline.
void Shape(QPainter& p, const Params& s, const char* what,
           const std::function<void(QPainter&, const QRectF&, double)>& draw) {
  s.AllowOnly({"x", "y", "w", "h", "fill", "pen", "width", "radius"}, what);
  const QRectF box(s.Number("x", 0), s.Number("y", 0), s.Number("w", 0), s.Number("h", 0));
  if (box.isEmpty()) throw MediaError(std::string(what) + ": give w and h");
  p.save();
  p.setBrush(s.Has("fill") ? QBrush(Colour(s.Text("fill"))) : QBrush(Qt::NoBrush));
  if (s.Has("pen"))
    p.setPen(QPen(Colour(s.Text("pen")), s.Number("width", 1)));
  else
    p.setPen(Qt::NoPen);
  draw(p, box, s.Number("radius", 0));
  p.restore();
}

void Rect(QPainter& p, const Params& s, QSize) {
  Shape(p, s, "rect", [](QPainter& q, const QRectF& b, double r) {
    if (r > 0)
      q.drawRoundedRect(b, r, r);
    else
      q.drawRect(b);
  });
}

void Ellipse(QPainter& p, const Params& s, QSize) {
  Shape(p, s, "ellipse", [](QPainter& q, const QRectF& b, double) { q.drawEllipse(b); });
}

// A line of lettering, centred on (x, y).
void Text(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"size", "x", "y", "colour", "font", "bold"}, "text");
  if (s.positional.size() != 1) throw MediaError("text: give the words as one quoted word");
  QFont font(s.Text("font", "DejaVu Sans"));
  font.setPixelSize(int(s.Number("size", 40)));
  font.setBold(s.Number("bold", 1) != 0);
  p.save();
  p.setFont(font);
  p.setPen(Colour(s.Text("colour", "#ffff00")));
  const QPointF centre(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  const QRectF area(centre.x() - size.width(), centre.y() - size.height(), 2 * size.width(), 2 * size.height());
  p.drawText(area, Qt::AlignCenter, s.positional.front());
  p.restore();
}

using Routine = void (*)(QPainter&, const Params&, QSize);

const std::map<QString, Routine>& Routines() {
  static const std::map<QString, Routine> table{
      {"marquee", Marquee}, {"emoji", Emoji}, {"rect", Rect}, {"ellipse", Ellipse}, {"text", Text},
  };
  return table;
}

}  // namespace

void WritePicture(const Entry& entry, const Context& context) {
  const QStringList steps = entry.recipe.split(';');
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

  QImageWriter writer(context.outDir.filePath(entry.name), "jpeg");
  writer.setQuality(92);           // baseline: Qt writes progressive JPEG only when asked to
  writer.setOptimizedWrite(true);  // optimised Huffman tables: smaller, still baseline
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
    throw MediaError("cannot write " + entry.name.toStdString() + ": " + writer.errorString().toStdString());
}

}  // namespace media
