// Pictures: "WxH ; routine settings... ; routine settings..." drawn in order on a black
// canvas and saved as baseline JPEG into assets/, or, for the design pictures of the menu
// window (built into the program as resources), as PNG into their own folder. A new kind of picture needs one manifest line and, at
// most, one new routine in the table at the end of this file.
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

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

// The box x, y, w, h of a routine; the whole picture when none is given.
QRectF Box(const Params& s, QSize size) {
  return QRectF(s.Number("x", 0), s.Number("y", 0), s.Number("w", size.width()), s.Number("h", size.height()));
}

// What has been drawn so far, for the routines that work on it.
QImage Canvas(QPainter& p) {
  const auto* image = dynamic_cast<const QImage*>(p.device());
  if (!image) throw MediaError("this routine draws only into a picture");
  return image->copy();
}

// Repeatable random numbers (splitmix64): a recipe draws the same picture on every system.
class Dice {
 public:
  explicit Dice(double seed) : state_(quint64(std::llround(std::abs(seed))) * 0x9E3779B97F4A7C15ull + 1) {}
  double Next() {
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return double((z ^ (z >> 31)) >> 11) / double(1ull << 53);
  }
  double Range(double low, double high) { return low + (high - low) * Next(); }
  template <typename T>
  const T& Pick(const QList<T>& list) {
    return list[std::min<qsizetype>(list.size() - 1, qsizetype(Next() * list.size()))];
  }

 private:
  quint64 state_;
};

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
// `turn` turns its colours round the colour wheel by so many degrees (a blue balloon from the
// red one); greys, black and white stay.
void Emoji(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"size", "x", "y", "rotate", "mirror", "opacity", "turn"}, "emoji");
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
  QImage cropped = glyph.copy(box);
  if (const double turn = s.Number("turn", 0); turn != 0) {
    cropped.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < cropped.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(cropped.scanLine(y));
      for (int x = 0; x < cropped.width(); ++x) {
        const QColor before = QColor::fromRgba(line[x]);
        float h = 0, sat = 0, v = 0, a = 0;
        before.getHsvF(&h, &sat, &v, &a);
        if (h < 0 || sat < 0.1f) continue;
        line[x] = QColor::fromHsvF(float(std::fmod(h * 360.0 + turn + 720.0, 360.0) / 360.0), sat, v, a).rgba();
      }
    }
  }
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

// Shared settings of the plain shapes: the box, the fill (from `fill` at the top to `fill2`
// at the bottom when both are given), the outline.
void Shape(QPainter& p, const Params& s, const char* what,
           const std::function<void(QPainter&, const QRectF&, double)>& draw) {
  s.AllowOnly({"x", "y", "w", "h", "fill", "fill2", "pen", "width", "radius"}, what);
  const QRectF box(s.Number("x", 0), s.Number("y", 0), s.Number("w", 0), s.Number("h", 0));
  if (box.isEmpty()) throw MediaError(std::string(what) + ": give w and h");
  p.save();
  if (s.Has("fill") && s.Has("fill2")) {
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, Colour(s.Text("fill")));
    g.setColorAt(1, Colour(s.Text("fill2")));
    p.setBrush(g);
  } else {
    p.setBrush(s.Has("fill") ? QBrush(Colour(s.Text("fill"))) : QBrush(Qt::NoBrush));
  }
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

// The outline of a line of lettering whose middle is at (0, 0): the middle of its advance
// across, and half way between its ascent and descent. With `arc` the line is bowed round a
// circle, its middle `arc` pixels above its ends (below them when arc is negative), each
// letter turned to stand on the curve; the bow is shared out so that the line stays centred.
QPainterPath Lettering(const QString& words, const QFont& font, double arc) {
  const QFontMetricsF metrics(font);
  const double across = metrics.horizontalAdvance(words);
  const double baseline = (metrics.ascent() - metrics.descent()) / 2;
  QPainterPath path;
  if (std::abs(arc) < 0.5) {
    path.addText(-across / 2, baseline, font, words);
    return path;
  }
  // the circle through both ends and the middle of a chord `across` wide, bowed by `arc`
  const double bow = std::abs(arc), radius = (across * across / 4 + bow * bow) / (2 * bow);
  const double up = arc > 0 ? 1 : -1;
  double along = -across / 2;
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString letter = words.mid(i, 1);
    // the advance of a letter among its neighbours, so that kerning and spacing still count
    const double advance = metrics.horizontalAdvance(words.left(i + 1)) - metrics.horizontalAdvance(words.left(i));
    const double angle = (along + advance / 2) / radius;
    QPainterPath glyph;
    glyph.addText(-advance / 2, baseline, font, letter);
    QTransform place;
    place.translate(radius * std::sin(angle), up * (radius * (1 - std::cos(angle)) - bow / 2));
    place.rotate(up * angle * 180 / std::numbers::pi);
    path.addPath(place.map(glyph));
    along += advance;
  }
  return path;
}

// A line of lettering, centred on (x, y): plain, or sign-written with `outline` (a rim
// `stroke` pixels wide round every letter), `shadow` (a drop shadow down and to the right,
// `drop` pixels), `fill2` (letters shaded from `colour` at their top to fill2 at their
// foot) and `arc` (see Lettering). `fit` shrinks the size until the line is no wider.
void Text(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"size", "x", "y", "colour", "fill2", "font", "bold", "outline", "stroke", "shadow", "drop", "arc",
               "fit", "spacing"},
              "text");
  if (s.positional.size() != 1) throw MediaError("text: give the words as one quoted word");
  const QString words = s.positional.front();
  QFont font(s.Text("font", "DejaVu Sans"));
  if (QFontInfo(font).family() != font.family())
    throw MediaError("text: the font " + font.family().toStdString() + " is not installed");
  font.setPixelSize(int(s.Number("size", 40)));
  font.setBold(s.Number("bold", 1) != 0);
  if (s.Has("spacing")) font.setLetterSpacing(QFont::AbsoluteSpacing, s.Number("spacing", 0));
  const double stroke = s.Has("outline") ? s.Number("stroke", 2) : 0;
  if (s.Has("fit"))
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(words) + 2 * stroke > s.Number("fit", 0))
      font.setPixelSize(font.pixelSize() - 1);
  const QPointF centre(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  p.save();
  const bool signWritten = s.Has("outline") || s.Has("shadow") || s.Has("fill2") || s.Has("arc");
  if (!signWritten) {
    p.setFont(font);
    p.setPen(Colour(s.Text("colour", "#ffff00")));
    const QRectF area(centre.x() - size.width(), centre.y() - size.height(), 2 * size.width(), 2 * size.height());
    p.drawText(area, Qt::AlignCenter, words);
    p.restore();
    return;
  }
  const QPainterPath letters = Lettering(words, font, s.Number("arc", 0)).translated(centre);
  const QPen rim(s.Has("outline") ? Colour(s.Text("outline")) : QColor(Qt::transparent), 2 * stroke, Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
  if (s.Has("shadow")) {
    const double drop = s.Number("drop", std::max(1.0, font.pixelSize() * 0.05));
    const QPainterPath shadow = letters.translated(drop, drop);
    const QColor colour = Colour(s.Text("shadow"));
    p.setPen(QPen(colour, 2 * stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(shadow);
  }
  if (stroke > 0) {
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
  }
  const QRectF box = letters.boundingRect();
  if (s.Has("fill2")) {
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0.0, Colour(s.Text("colour", "#ffff00")));
    shade.setColorAt(1.0, Colour(s.Text("fill2")));
    p.setBrush(shade);
  } else {
    p.setBrush(Colour(s.Text("colour", "#ffff00")));
  }
  p.setPen(Qt::NoPen);
  p.drawPath(letters);
  p.restore();
}

// Turns one hue of what is drawn into another: pixels within `range` degrees of the hue
// `from` are turned round the colour wheel by to - from (fading back to their own colour over
// a further half range), their value scaled by `lighten` and their saturation by `saturate`.
// Black, grey and white parts have no hue and stay, so a red car becomes a yellow or a blue
// one with the same tyres, windows and shading.
void Recolour(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"from", "to", "range", "lighten", "saturate", "x", "y", "w", "h"}, "recolour");
  if (!s.Has("to")) throw MediaError("recolour: give the new hue, to=DEG");
  const double from = s.Number("from", 0), turn = s.Number("to", 0) - from, range = s.Number("range", 20);
  const double lighten = s.Number("lighten", 1), saturate = s.Number("saturate", 1);
  if (range <= 0) throw MediaError("recolour: range must be above 0");
  QImage image = Canvas(p);
  const QRect area = Box(s, size).toAlignedRect() & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      float h = 0, sat = 0, v = 0;
      const QColor before = QColor::fromRgb(image.pixel(x, y));
      before.getHsvF(&h, &sat, &v);
      if (h < 0) continue;  // grey
      const double off = std::abs(std::remainder(h * 360.0 - from, 360.0));
      double weight = off <= range ? 1.0 : std::max(0.0, 1.0 - (off - range) / (range * 0.5));
      weight *= std::clamp((sat - 0.12) / 0.15, 0.0, 1.0);  // nearly grey pixels keep their colour
      if (weight <= 0) continue;
      const double hue = std::fmod(h * 360.0 + weight * turn + 720.0, 360.0);
      const double value = std::min(1.0, v * (1 + weight * (lighten - 1)));
      const double saturation = std::clamp(sat * (1 + weight * (saturate - 1)), 0.0, 1.0);
      image.setPixel(x, y, QColor::fromHsvF(float(hue / 360.0), float(saturation), float(value)).rgb());
    }
  p.save();
  p.resetTransform();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(area.topLeft(), image, area);
  p.restore();
}

// A closed, wobbly outline round `centre`: a splash, a blob of foam.
QPainterPath Blob(QPointF centre, double radius, Dice& dice) {
  const int points = 14;
  const double a = dice.Range(0.15, 0.3), b = dice.Range(0.05, 0.15);
  const double pa = dice.Range(0, 6.3), pb = dice.Range(0, 6.3);
  QList<QPointF> rim;
  for (int i = 0; i < points; ++i) {
    const double t = 2 * std::numbers::pi * i / points;
    const double r = radius * (1 + a * std::sin(3 * t + pa) + b * std::sin(5 * t + pb)) * dice.Range(0.9, 1.1);
    rim << centre + QPointF(r * std::cos(t), r * std::sin(t));
  }
  QPainterPath path((rim[points - 1] + rim[0]) / 2);
  for (int i = 0; i < points; ++i) path.quadTo(rim[i], (rim[i] + rim[(i + 1) % points]) / 2);
  path.closeSubpath();
  return path;
}

// Mud thrown up by the wheels: `count` brown splashes about `size` across, each a wobbly blob
// with a few drops flung round it and a wet glint, centred at random in the box (x, y, w, h).
// Mud sticks only to what is already drawn (the pixels that are not black), never to the
// black around it, so a muddy car keeps its outline.
void Mud(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "count", "size", "seed", "colours"}, "mud");
  const QRectF box = Box(s, size);
  const int count = int(s.Number("count", 12));
  const double across = s.Number("size", 12);
  const QList<QColor> palette = Colours(s.Text("colours", "#5a3818,#7a4e22,#8f6430,#4a2e12"));
  Dice dice(s.Number("seed", 1));
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
      const QPointF centre(box.left() + dice.Next() * box.width(), box.top() + dice.Next() * box.height());
      const double r = across / 2 * dice.Range(0.6, 1.3);
      const QColor colour = dice.Pick(palette);
      lp.setBrush(colour);
      lp.drawPath(Blob(centre, r, dice));
      const int drops = 2 + int(dice.Next() * 4);
      for (int d = 0; d < drops; ++d) {
        const double angle = dice.Range(0, 2 * std::numbers::pi), reach = r * dice.Range(1.3, 2.1);
        const double dr = r * dice.Range(0.12, 0.3);
        lp.drawEllipse(centre + QPointF(reach * std::cos(angle), reach * std::sin(angle)), dr, dr);
      }
      lp.setBrush(colour.darker(118));
      lp.drawPath(Blob(centre + QPointF(r * 0.1, r * 0.1), r * 0.55, dice));
      QColor glint = colour.lighter(170);
      glint.setAlpha(110);
      lp.setBrush(glint);
      lp.drawEllipse(centre - QPointF(r * 0.35, r * 0.35), r * 0.18, r * 0.1);
    }
  }
  const QImage canvas = Canvas(p).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < layer.height(); ++y) {
    auto* mud = reinterpret_cast<quint32*>(layer.scanLine(y));
    const auto* under = reinterpret_cast<const quint32*>(canvas.constScanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      const int bright = std::max({qRed(under[x]), qGreen(under[x]), qBlue(under[x])});
      const double stick = std::clamp((bright - 20) / 40.0, 0.0, 1.0);
      const quint32 m = mud[x];
      mud[x] = qRgba(int(qRed(m) * stick), int(qGreen(m) * stick), int(qBlue(m) * stick), int(qAlpha(m) * stick));
    }
  }
  p.save();
  p.resetTransform();
  p.drawImage(0, 0, layer);
  p.restore();
}

// A spinning car-wash brush filling the box: a thick roll of coloured strands round an axle,
// ragged at its rim, shaded as a cylinder, streaked with motion. It stands upright in a box
// taller than wide and lies across a wider one. The colours run in stripes round the roll.
void Brush(QPainter& p, const Params& s, QSize) {
  s.AllowOnly({"x", "y", "w", "h", "colours", "seed"}, "brush");
  const QRectF box(s.Number("x", 0), s.Number("y", 0), s.Number("w", 0), s.Number("h", 0));
  if (box.isEmpty()) throw MediaError("brush: give w and h");
  const QList<QColor> palette = Colours(s.Text("colours", "#1f6fff,#ff3355,#ffd21a"));
  Dice dice(s.Number("seed", 1));
  const bool lying = box.width() > box.height();
  const double length = lying ? box.width() : box.height();  // along the axle
  const double thick = lying ? box.height() : box.width();
  const double middle = thick / 2, stripe = std::max(6.0, thick * 0.35);
  QImage roll(QSize(int(std::ceil(thick)), int(std::ceil(length))), QImage::Format_ARGB32_Premultiplied);
  roll.fill(Qt::transparent);
  {
    QPainter rp(&roll);
    rp.setRenderHint(QPainter::Antialiasing);
    for (double t = 4; t < length - 3; t += 2.0)
      for (int side : {-1, 1}) {
        const double reach = middle * dice.Range(0.8, 1.0), sag = dice.Range(-1.5, 1.5);
        const QColor colour = palette[int((t + (side > 0 ? stripe / 2 : 0)) / stripe) % palette.size()];
        const QPointF root(middle, t), tip(middle + side * reach, t + sag);
        QLinearGradient g(root, tip);
        g.setColorAt(0, colour.darker(170));
        g.setColorAt(0.6, colour);
        g.setColorAt(1, colour.lighter(135));
        rp.setPen(QPen(QBrush(g), 3.0, Qt::SolidLine, Qt::RoundCap));
        QPainterPath strand(root);
        strand.quadTo(QPointF(middle + side * reach * 0.5, t - 1.2), tip);
        rp.drawPath(strand);
      }
    // the roll is round: dark at its rims, a shine left of its middle
    rp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient shade(0, 0, thick, 0);
    shade.setColorAt(0.0, QColor(0, 0, 0, 170));
    shade.setColorAt(0.3, QColor(255, 255, 255, 70));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(0.85, QColor(0, 0, 0, 110));
    shade.setColorAt(1.0, QColor(0, 0, 0, 190));
    rp.fillRect(roll.rect(), shade);
    rp.setPen(QPen(QColor(255, 255, 255, 90), 1.6));
    for (int i = 0, streaks = int(length / 14); i < streaks; ++i) {
      const double t = dice.Range(6, length - 6);
      QPainterPath arc(QPointF(thick * 0.08, t - 3));
      arc.quadTo(QPointF(middle, t + 5), QPointF(thick * 0.92, t - 3));
      rp.drawPath(arc);
    }
    rp.setCompositionMode(QPainter::CompositionMode_SourceOver);
    rp.setPen(Qt::NoPen);
    rp.setBrush(QColor("#a9b4be"));
    const double axle = std::max(3.0, thick * 0.16);
    rp.drawRect(QRectF(middle - axle / 2, 0, axle, 5));
    rp.drawRect(QRectF(middle - axle / 2, length - 4, axle, 4));
  }
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (lying) {
    p.translate(box.left(), box.bottom());
    p.rotate(-90);
    p.drawImage(QPointF(0, 0), roll);
  } else {
    p.drawImage(box.topLeft(), roll);
  }
  p.restore();
}

// Hanging strips of cloth, as across the mouth of a car wash: `count` strips side by side
// filling the box, their lower ends rounded and a little uneven, each shaded to look soft,
// the colours in turn.
void Curtain(QPainter& p, const Params& s, QSize) {
  s.AllowOnly({"x", "y", "w", "h", "count", "colours", "seed"}, "curtain");
  const QRectF box(s.Number("x", 0), s.Number("y", 0), s.Number("w", 0), s.Number("h", 0));
  if (box.isEmpty()) throw MediaError("curtain: give w and h");
  const int count = std::max(1, int(s.Number("count", 8)));
  const QList<QColor> palette = Colours(s.Text("colours", "#2f7dff,#35c46a,#ffcf2e,#ff4d4d"));
  Dice dice(s.Number("seed", 1));
  const double pitch = box.width() / count, gap = std::max(1.0, pitch * 0.12), wide = pitch - gap;
  p.save();
  p.setClipRect(box);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double left = box.left() + i * pitch + gap / 2, reach = box.height() * dice.Range(0.86, 1.0);
    const QColor colour = palette[i % palette.size()];
    QLinearGradient g(left, 0, left + wide, 0);
    g.setColorAt(0, colour.darker(160));
    g.setColorAt(0.4, colour.lighter(120));
    g.setColorAt(1, colour.darker(170));
    p.setBrush(g);
    const double r = wide * 0.45;
    p.drawRoundedRect(QRectF(left, box.top() - r, wide, reach + r), r, r);
  }
  p.restore();
}

// Soap bubbles: `count` clear bubbles up to `size` across, at random in the box, each a thin
// bright rim round a faint film with a glint.
void Bubbles(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "count", "size", "seed"}, "bubbles");
  const QRectF box = Box(s, size);
  const int count = int(s.Number("count", 10));
  const double across = s.Number("size", 16);
  Dice dice(s.Number("seed", 1));
  p.save();
  for (int i = 0; i < count; ++i) {
    const QPointF centre(box.left() + dice.Next() * box.width(), box.top() + dice.Next() * box.height());
    const double r = across / 2 * dice.Range(0.4, 1.0);
    QRadialGradient film(centre, r);
    film.setColorAt(0.0, QColor(255, 255, 255, 25));
    film.setColorAt(0.8, QColor(190, 235, 255, 70));
    film.setColorAt(1.0, QColor(230, 250, 255, 150));
    p.setBrush(film);
    p.setPen(QPen(QColor(225, 248, 255, 220), std::max(1.0, r * 0.12)));
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(centre + QPointF(-r * 0.4, -r * 0.4), r * 0.22, r * 0.15);
  }
  p.restore();
}

// A string of fairground lights hung from (x1, y1) to (x2, y2), sagging `sag` pixels in the
// middle: a dark wire and `count` round bulbs along it, each with a halo, a hot centre and a
// glint, the colours in turn.
void Bulbs(QPainter& p, const Params& s, QSize) {
  s.AllowOnly({"x1", "y1", "x2", "y2", "sag", "count", "size", "colours", "wire"}, "bulbs");
  const QPointF from(s.Number("x1", 0), s.Number("y1", 0)), to(s.Number("x2", 0), s.Number("y2", 0));
  if (from == to) throw MediaError("bulbs: give two different ends, x1= y1= x2= y2=");
  const QPointF bend = (from + to) / 2 + QPointF(0, 2 * s.Number("sag", 0));  // the curve's control point
  const int count = std::max(2, int(s.Number("count", 10)));
  const double r = s.Number("size", 8) / 2;
  const QList<QColor> palette = Colours(s.Text("colours", "#ff3b3b,#ffd21a,#3bd1ff,#6dff5a,#ff6bd5"));
  QPainterPath wire(from);
  wire.quadTo(bend, to);
  p.save();
  p.setPen(QPen(Colour(s.Text("wire", "#5a4630")), std::max(1.0, r * 0.3)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wire);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double t = (i + 0.5) / count;
    const QPointF at = (1 - t) * (1 - t) * from + 2 * t * (1 - t) * bend + t * t * to + QPointF(0, r * 0.6);
    const QColor colour = palette[i % palette.size()];
    QRadialGradient halo(at, r * 2.6);
    QColor edge = colour;
    edge.setAlpha(0);
    QColor near = colour;
    near.setAlpha(110);
    halo.setColorAt(0.0, near);
    halo.setColorAt(1.0, edge);
    p.setBrush(halo);
    p.drawEllipse(at, r * 2.6, r * 2.6);
    QRadialGradient bulb(at, r, at - QPointF(r * 0.25, r * 0.3));
    bulb.setColorAt(0.0, QColor(255, 255, 235));
    bulb.setColorAt(0.35, colour.lighter(125));
    bulb.setColorAt(1.0, colour.darker(130));
    p.setBrush(bulb);
    p.drawEllipse(at, r, r);
  }
  p.restore();
}

// Sunburst rays from (x, y) out to `radius`: `count` wedges in the colours in turn, fading
// into the black towards their ends, as painted behind a fairground sign.
void Rays(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "radius", "count", "colours", "turn"}, "rays");
  const QPointF centre(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  const double radius = s.Number("radius", std::max(size.width(), size.height()));
  const int count = std::max(2, int(s.Number("count", 24)));
  const QList<QColor> palette = Colours(s.Text("colours", "#5a1010,#3a0a2a"));
  p.save();
  p.setPen(Qt::NoPen);
  const double wedge = 360.0 / count;
  for (int i = 0; i < count; ++i) {
    const QColor colour = palette[i % palette.size()];
    QColor gone = colour;
    gone.setAlpha(0);
    QRadialGradient fade(centre, radius);
    fade.setColorAt(0.0, colour);
    fade.setColorAt(0.55, colour);
    fade.setColorAt(1.0, gone);
    QPainterPath piece(centre);
    piece.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                s.Number("turn", 0) + i * wedge, wedge);
    piece.closeSubpath();
    p.setBrush(fade);
    p.drawPath(piece);
  }
  p.restore();
}

// A soft round light: `colour` at (x, y) fading out to nothing `radius` pixels away.
void Glow(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "radius", "colour", "h"}, "glow");
  const QPointF centre(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  const double radius = s.Number("radius", 50), tall = s.Number("h", 2 * radius) / 2;
  QColor colour = Colour(s.Text("colour", "#80ffd21a")), gone = colour;
  gone.setAlpha(0);
  QRadialGradient g(QPointF(0, 0), radius);
  g.setColorAt(0.0, colour);
  g.setColorAt(1.0, gone);
  p.save();
  p.translate(centre);
  p.scale(1.0, tall / radius);  // an oval light when h is not twice the radius
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), radius, radius);
  p.restore();
}

// The outline of a button: a pill (round ends), or an admission ticket (a box whose four
// corners are bitten out in quarter circles).
QPainterPath ButtonShape(const QRectF& box, bool ticket) {
  QPainterPath shape;
  if (!ticket) {
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    return shape;
  }
  const double bite = box.height() * 0.2;
  shape.addRoundedRect(box, 2, 2);
  QPainterPath corners;
  for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
    corners.addEllipse(corner, bite, bite);
  return shape.subtracted(corners);
}

// A button of the menu, filling the box: a glossy pill (or, with shape=ticket, an admission
// ticket with a perforation near each end) of `colour`, shaded top to bottom, a thin light
// `border`, and the words as large as the box allows, in `text` with a dark rim and shadow.
void Button(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "text", "border", "font", "size", "shape", "left"}, "button");
  if (s.positional.size() != 1) throw MediaError("button: give the words as one quoted word");
  const QString shapeName = s.Text("shape", "pill");
  if (shapeName != "pill" && shapeName != "ticket") throw MediaError("button: shape is pill or ticket");
  const bool ticket = shapeName == "ticket";
  const QRectF box = Box(s, size).adjusted(0.5, 0.5, -0.5, -0.5);
  const QColor colour = Colour(s.Text("colour", "#1fa83a"));
  const QPainterPath shape = ButtonShape(box, ticket);
  p.save();
  // the body: light at its top, the colour itself, dark at its foot
  p.setPen(Qt::NoPen);
  QLinearGradient body(box.topLeft(), box.bottomLeft());
  body.setColorAt(0.0, colour.lighter(150));
  body.setColorAt(0.45, colour);
  body.setColorAt(1.0, colour.darker(170));
  p.setBrush(body);
  p.drawPath(shape);
  // the gloss: a light band over the upper part, fading out towards its middle
  p.setClipPath(shape);
  const QRectF upper(box.left() + box.height() * 0.2, box.top() + 1.5, box.width() - box.height() * 0.4,
                     box.height() * 0.42);
  QLinearGradient gloss(upper.topLeft(), upper.bottomLeft());
  gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
  p.setBrush(gloss);
  p.drawRoundedRect(upper, upper.height() / 2, upper.height() / 2);
  double inset = box.height() * 0.45;  // the rounded ends are no place for letters
  if (ticket) {
    // a perforation near each end, as where a ticket is torn from its stub
    const double stub = box.height() * 0.34;
    QPen dots(colour.lighter(185), 1.4, Qt::CustomDashLine, Qt::RoundCap);
    dots.setDashPattern({0.1, 2.4});
    p.setPen(dots);
    for (double x : {box.left() + stub, box.right() - stub}) p.drawLine(QPointF(x, box.top() + 3), QPointF(x, box.bottom() - 3));
    inset = stub + 1.5;
  }
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Colour(s.Text("border", "#e8ffffff")), 1.0));
  p.drawPath(shape);
  // the words: as tall as a little over half the button, then narrowed to fit between its ends
  const QString words = s.positional.front();
  QFont font(s.Text("font", "Andika"));
  if (QFontInfo(font).family() != font.family())
    throw MediaError("button: the font " + font.family().toStdString() + " is not installed");
  font.setBold(true);
  font.setPixelSize(int(s.Number("size", std::round(box.height() * 0.62))));
  const double left = s.Number("left", 0);  // kept free at the left for a picture drawn over it
  const double room = box.width() - 2 * inset - left;
  while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(words) > room)
    font.setPixelSize(font.pixelSize() - 1);
  const QPainterPath letters =
      Lettering(words, font, 0).translated(box.center() + QPointF(left / 2, 0.5));
  const QColor dark = colour.darker(300);
  p.setPen(QPen(dark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(dark);
  p.drawPath(letters.translated(0.8, 1.0));
  p.drawPath(letters);
  p.setPen(Qt::NoPen);
  p.setBrush(Colour(s.Text("text", "#ffffff")));
  p.drawPath(letters);
  p.restore();
}

// Fades what is drawn into black towards the edges of the picture, over `size` pixels (the
// edges named in `edges`: l, r, t, b), so that a picture melts into a black window.
void Fade(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"size", "edges"}, "fade");
  const double reach = s.Number("size", 20);
  const QString edges = s.Text("edges", "lrtb");
  if (reach <= 0) throw MediaError("fade: size must be above 0");
  p.save();
  p.setPen(Qt::NoPen);
  const double w = size.width(), h = size.height();
  struct Edge {
    QChar name;
    QPointF from, to;
    QRectF band;
  };
  for (const Edge& e : {Edge{'l', {0, 0}, {reach, 0}, {0, 0, reach, h}}, Edge{'r', {w, 0}, {w - reach, 0}, {w - reach, 0, reach, h}},
                        Edge{'t', {0, 0}, {0, reach}, {0, 0, w, reach}}, Edge{'b', {0, h}, {0, h - reach}, {0, h - reach, w, reach}}}) {
    if (!edges.contains(e.name)) continue;
    QLinearGradient g(e.from, e.to);
    g.setColorAt(0.0, QColor(0, 0, 0, 255));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(g);
    p.drawRect(e.band);
  }
  p.restore();
}

using Routine = void (*)(QPainter&, const Params&, QSize);

const std::map<QString, Routine>& Routines() {
  static const std::map<QString, Routine> table{
      {"marquee", Marquee}, {"emoji", Emoji},   {"rect", Rect},       {"ellipse", Ellipse},
      {"text", Text},       {"recolour", Recolour}, {"mud", Mud},     {"brush", Brush},
      {"curtain", Curtain}, {"bubbles", Bubbles},   {"bulbs", Bulbs}, {"rays", Rays},
      {"glow", Glow},       {"button", Button},     {"fade", Fade},
  };
  return table;
}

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
  const QImage image = Draw(entry.recipe);
  QImageWriter writer(QDir(context.designDir).filePath(entry.name), "png");
  writer.setQuality(0);  // for PNG the strongest compression: lossless, and small in the resources
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
    throw MediaError("cannot write " + entry.name.toStdString() + ": " + writer.errorString().toStdString());
}

}  // namespace media
