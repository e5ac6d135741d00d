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
#include <QSvgRenderer>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "emoji_art.h"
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
// scan frame shows only such strips around a chosen object) is a chain of lights, and over a
// bright `glow` a solid band of light. Colours run diagonally, so a strip in any direction
// cycles through them.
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

// The folder of the generator (tools/assets), where setup.sh installs the emoji drawings. The
// writers set it before a picture is drawn, since the drawing routines take only their settings.
QDir toolsDir;

// Turns the colours of a picture round the colour wheel by `degrees`; greys, black and white stay.
void TurnColours(QImage& image, double degrees) {
  image.convertTo(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QColor before = QColor::fromRgba(line[x]);
      float h = 0, sat = 0, v = 0, a = 0;
      before.getHsvF(&h, &sat, &v, &a);
      if (h < 0 || sat < 0.1f || a == 0) continue;
      line[x] = QColor::fromHsvF(float(std::fmod(h * 360.0 + degrees + 720.0, 360.0) / 360.0), sat, v, a).rgba();
    }
  }
}

// The part of a drawing that shows (its pixels not nearly transparent), in the drawing's own
// units: found on a rendering eight times finer than those units.
QRectF VisibleArt(QSvgRenderer& drawing) {
  const QRectF view = drawing.viewBoxF();
  constexpr double fine = 8;
  QImage probe((view.size() * fine).toSize(), QImage::Format_ARGB32_Premultiplied);
  probe.fill(Qt::transparent);
  {
    QPainter pp(&probe);
    pp.setRenderHint(QPainter::Antialiasing);
    drawing.render(&pp);
  }
  QRect box;
  for (int y = 0; y < probe.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < probe.width(); ++x)
      if (qAlpha(line[x]) > 8) box |= QRect(x, y, 1, 1);
  }
  if (box.isEmpty()) throw MediaError("emoji: the drawing shows nothing");
  return QRectF(view.left() + box.left() / fine, view.top() + box.top() / fine, box.width() / fine,
                box.height() / fine);
}

// One emoji, drawn from the vector Noto emoji artwork at the size it is shown (never a bitmap
// scaled up): its visible part's longer side `size`, centred on (x, y), turned `rotate`
// degrees, mirrored left to right with mirror=1, and laid on at `opacity`. `turn` turns its
// colours round the colour wheel by so many degrees (a blue balloon from the red one); greys,
// black and white stay.
void Emoji(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"size", "x", "y", "rotate", "mirror", "opacity", "turn"}, "emoji");
  if (s.positional.size() != 1) throw MediaError("emoji: give exactly one glyph");
  const QString glyph = s.positional.front();
  QSvgRenderer drawing(EmojiSvg(toolsDir, glyph));
  if (!drawing.isValid()) throw MediaError("emoji: the drawing of " + glyph.toStdString() + " cannot be read");
  const QRectF art = VisibleArt(drawing);
  const double scale = s.Number("size", 200) / std::max(art.width(), art.height());
  // drawn on a layer of its own, so that its colours can be turned and it can be laid on whole
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.translate(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
    lp.rotate(s.Number("rotate", 0));
    lp.scale(s.Number("mirror", 0) != 0 ? -scale : scale, scale);
    lp.translate(-art.center());
    drawing.render(&lp, drawing.viewBoxF());
  }
  if (const double turn = s.Number("turn", 0); turn != 0) TurnColours(layer, turn);
  p.save();
  p.setOpacity(s.Number("opacity", 1.0));
  p.drawImage(QPointF(0, 0), layer);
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

// The shading of a round rod lit from the front left, across the span from x = left to
// x = right: dark at its rims, a bright streak left of its middle.
QLinearGradient Rod(double left, double right, const QColor& colour) {
  QLinearGradient g(left, 0, right, 0);
  g.setColorAt(0.0, colour.darker(190));
  g.setColorAt(0.3, colour.lighter(150));
  g.setColorAt(0.45, colour);
  g.setColorAt(1.0, colour.darker(220));
  return g;
}

// What is drawn in the box, turned about the box's upright middle line by `turn` degrees,
// as a flat cut-out on a spindle is seen from the front: narrowed to the cosine of the turn
// (never quite to nothing), mirrored once it is turned past a quarter, and darker as it faces
// away. Its back, seen from 90 to 270 degrees, is darkened once more by `back`. Twelve
// pictures turned by 0, 360/11, ... 360 degrees are one full spin that starts and ends on the
// front view.
void Spin(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"turn", "back", "x", "y", "w", "h"}, "spin");
  const QImage canvas = Canvas(p);
  const QRect area = Box(s, size).toAlignedRect() & canvas.rect();
  if (area.isEmpty()) throw MediaError("spin: the box lies outside the picture");
  const double facing = std::cos(s.Number("turn", 0) * std::numbers::pi / 180);
  // keep the width's parity, so that the narrowed drawing stays on the same middle line
  int across = std::max(2, int(std::lround(area.width() * std::abs(facing))));
  if ((area.width() - across) % 2 != 0) ++across;
  QImage turned = canvas.copy(area).scaled(across, area.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (facing < 0) turned = turned.mirrored(true, false);
  const double light = (0.55 + 0.45 * std::abs(facing)) * (facing < 0 ? s.Number("back", 0.8) : 1.0);
  p.save();
  p.resetTransform();
  p.fillRect(area, Qt::black);
  p.drawImage(area.left() + (area.width() - across) / 2, area.top(), turned);
  p.fillRect(QRect(area.left() + (area.width() - across) / 2, area.top(), across, area.height()),
             QColor(0, 0, 0, int(std::lround(255 * (1 - std::clamp(light, 0.0, 1.0))))));
  p.restore();
}

// A paper pinwheel centred on (x, y), `radius` to its blade tips: `blades` sails in the
// colours in turn, each running straight out to its tip and curving back in, with the flap
// folded in to the middle showing the paper's pale back; turned `turn` degrees clockwise; a
// brass pin holds them.
void Pinwheel(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "radius", "blades", "colours", "turn"}, "pinwheel");
  const QPointF centre(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  const double radius = s.Number("radius", 50);
  const int blades = std::max(2, int(s.Number("blades", 4)));
  const QList<QColor> palette = Colours(s.Text("colours", "#ff3b3b,#ffd21a,#2f8bff,#35c46a"));
  const auto at = [&](double degrees, double reach) {
    const double a = degrees * std::numbers::pi / 180;
    return centre + QPointF(reach * std::cos(a), reach * std::sin(a));
  };
  p.save();
  p.setPen(Qt::NoPen);
  const double pitch = 360.0 / blades, first = s.Number("turn", 0) - 90;
  for (int i = 0; i < blades; ++i) {
    const double a = first + i * pitch;
    const QColor colour = palette[i % palette.size()];
    const QPointF tip = at(a, radius), fold = at(a + pitch * 0.78, radius * 0.5);
    // the sail: straight from the middle to its tip, then a full curve back in to its fold
    QPainterPath sail(centre);
    sail.lineTo(tip);
    sail.cubicTo(at(a + pitch * 0.4, radius * 1.08), at(a + pitch * 0.8, radius * 0.9), fold);
    sail.closeSubpath();
    QLinearGradient face(centre, at(a + pitch * 0.4, radius));
    face.setColorAt(0.0, colour.darker(125));
    face.setColorAt(0.6, colour);
    face.setColorAt(1.0, colour.lighter(125));
    p.setBrush(face);
    p.drawPath(sail);
    // the flap folded in to the pin, showing the paper's pale back
    QPainterPath flap(centre);
    flap.lineTo(at(a + pitch * 0.06, radius * 0.66));
    flap.quadTo(at(a + pitch * 0.5, radius * 0.62), fold);
    flap.closeSubpath();
    QLinearGradient back(centre, at(a + pitch * 0.35, radius * 0.66));
    back.setColorAt(0.0, colour.lighter(110));
    back.setColorAt(1.0, QColor(255, 250, 235));
    p.setBrush(back);
    p.drawPath(flap);
    p.setPen(QPen(colour.lighter(160), std::max(1.0, radius * 0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(centre, tip);  // the lit crease along the sail's straight edge
    p.setPen(Qt::NoPen);
  }
  const double pin = std::max(3.0, radius * 0.1);
  QRadialGradient head(centre, pin, centre - QPointF(pin * 0.35, pin * 0.35));
  head.setColorAt(0.0, QColor(255, 255, 255));
  head.setColorAt(0.4, QColor("#ffe066"));
  head.setColorAt(1.0, QColor("#a06a00"));
  p.setBrush(head);
  p.drawEllipse(centre, pin, pin);
  p.restore();
}

// The stand of a fairground target: a round brass pole `w` thick, upright from (x, y) down to
// a foot `foot` wide in `colour`, standing on the picture's bottom edge, where a shot strikes it.
void Stand(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "foot", "colour"}, "stand");
  const double middle = s.Number("x", size.width() / 2.0), top = s.Number("y", 0), pole = s.Number("w", 8);
  const double foot = s.Number("foot", 44), footTall = std::max(6.0, foot * 0.3), bottom = size.height();
  const QColor colour = Colour(s.Text("colour", "#d8262e"));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Rod(middle - pole / 2, middle + pole / 2, QColor("#d9a441")));
  p.drawRect(QRectF(middle - pole / 2, top, pole, bottom - footTall - top + 1));
  const QRectF block(middle - foot / 2, bottom - footTall, foot, footTall);
  p.setBrush(Rod(block.left(), block.right(), colour));
  p.drawRoundedRect(block, footTall * 0.3, footTall * 0.3);
  p.setBrush(Rod(block.left(), block.right(), QColor("#f2c14e")));
  p.drawRect(QRectF(block.left(), block.top() + footTall * 0.3, foot, footTall * 0.18));
  p.restore();
}

// A five-pointed star of `radius` centred on `centre`, one point straight up.
QPainterPath Star(QPointF centre, double radius) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5, r = i % 2 == 0 ? radius : radius * 0.45;
    const QPointF point = centre + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0)
      star.moveTo(point);
    else
      star.lineTo(point);
  }
  star.closeSubpath();
  return star;
}

// A toy cork pistol held pointing straight up, as tall as the box: a fat barrel in `colour`
// with a brass ring round its open muzzle at the top middle of the box, the trigger in its
// guard on the right, and the wooden grip slanting out to the right and down to the bottom.
// It reaches 0.58 of its height right of the middle and 0.25 left of it.
void Popgun(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour"}, "popgun");
  const QRectF box = Box(s, size);
  const double h = box.height(), middle = box.center().x(), top = box.top();
  const QColor body = Colour(s.Text("colour", "#d8262e")), brass("#e8b33a"), wood("#a0602c"), steel("#4a4e5a");
  // positions in heights of the gun: across from the muzzle's middle, down from its top
  const auto at = [&](double across, double down) { return QPointF(middle + h * across, top + h * down); };
  const double barrel = h * 0.25;
  const QPen outline(QColor("#1c1410"), std::max(1.0, h * 0.012));  // the drawing's ink line
  p.save();
  p.setPen(outline);
  // the grip, raked back: from under the frame out to the right and down
  QPainterPath grip(at(0.1, 0.56));
  grip.lineTo(at(0.46, 0.7));
  grip.quadTo(at(0.58, 0.75), at(0.55, 0.86));
  grip.lineTo(at(0.52, 0.94));
  grip.quadTo(at(0.5, 1.0), at(0.42, 0.98));
  grip.lineTo(at(0.04, 0.84));
  grip.closeSubpath();
  QLinearGradient grain(at(0.32, 0.66), at(0.26, 0.94));
  grain.setColorAt(0.0, wood.lighter(150));
  grain.setColorAt(0.4, wood.lighter(110));
  grain.setColorAt(1.0, wood.darker(175));
  p.setBrush(grain);
  p.drawPath(grip);
  p.setPen(Qt::NoPen);
  p.setBrush(Rod(at(0.3, 0).x(), at(0.42, 0).x(), brass));
  p.drawEllipse(at(0.36, 0.8), h * 0.05, h * 0.05);
  // the trigger guard and the trigger, between the barrel and the grip
  p.setPen(QPen(brass.darker(115), std::max(2.0, h * 0.035)));
  p.setBrush(Qt::NoBrush);
  QPainterPath guard(at(0.11, 0.36));
  guard.cubicTo(at(0.36, 0.36), at(0.4, 0.52), at(0.3, 0.64));
  p.drawPath(guard);
  p.setPen(QPen(steel, std::max(2.0, h * 0.045), Qt::SolidLine, Qt::RoundCap));
  QPainterPath trigger(at(0.12, 0.44));
  trigger.quadTo(at(0.22, 0.44), at(0.23, 0.52));
  p.drawPath(trigger);
  p.setPen(outline);
  // the frame at the back of the barrel, its hammer cocked at the bottom
  QPainterPath hammer(at(-0.06, 0.8));
  hammer.quadTo(at(-0.12, 0.9), at(-0.24, 0.9));
  hammer.quadTo(at(-0.18, 0.82), at(-0.14, 0.74));
  hammer.closeSubpath();
  p.setBrush(steel.lighter(130));
  p.drawPath(hammer);
  const QRectF frame(at(-0.16, 0.5), at(0.16, 0.84));
  p.setBrush(Rod(frame.left(), frame.right(), steel.lighter(150)));
  p.drawRoundedRect(frame, h * 0.05, h * 0.05);
  // the barrel, with a brass band and a star
  const QRectF tube(at(-0.125, 0.04), at(0.125, 0.56));
  p.setBrush(Rod(tube.left(), tube.right(), body));
  p.drawRoundedRect(tube, 2, 2);
  p.setBrush(Rod(tube.left() - 1, tube.right() + 1, brass));
  p.drawRoundedRect(QRectF(at(-0.135, 0.45), at(0.135, 0.5)), 1.5, 1.5);
  p.setBrush(QColor("#ffe14d"));
  p.drawPath(Star(at(0, 0.25), barrel * 0.3));
  // the muzzle: a brass ring round the open end of the barrel
  const QRectF ring(at(-0.17, 0), at(0.17, 0.07));
  p.setBrush(Rod(ring.left(), ring.right(), brass));
  p.drawRoundedRect(ring, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#140d06"));
  p.drawEllipse(QRectF(at(-0.11, 0.012), at(0.11, 0.045)));
  p.restore();
}

// A toy bullet pointing straight up, filling the box: a rounded copper nose on a brass case
// with a groove and a rim at its foot.
void Bullet(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h"}, "bullet");
  const QRectF box = Box(s, size);
  const double w = box.width(), h = box.height(), middle = box.center().x();
  const double caseTop = box.top() + h * 0.42, caseWide = w * 0.86;
  p.save();
  p.setPen(Qt::NoPen);
  QPainterPath nose(QPointF(middle - caseWide / 2, caseTop + 1));
  nose.cubicTo(QPointF(middle - caseWide / 2, box.top() + h * 0.12), QPointF(middle - w * 0.12, box.top()),
               QPointF(middle, box.top()));
  nose.cubicTo(QPointF(middle + w * 0.12, box.top()), QPointF(middle + caseWide / 2, box.top() + h * 0.12),
               QPointF(middle + caseWide / 2, caseTop + 1));
  nose.closeSubpath();
  p.setBrush(Rod(middle - caseWide / 2, middle + caseWide / 2, QColor("#d9713a")));
  p.drawPath(nose);
  p.setBrush(Rod(middle - caseWide / 2, middle + caseWide / 2, QColor("#f0c040")));
  p.drawRect(QRectF(middle - caseWide / 2, caseTop, caseWide, box.bottom() - caseTop - h * 0.08));
  p.setBrush(QColor(90, 60, 10, 160));
  p.drawRect(QRectF(middle - caseWide / 2, box.top() + h * 0.78, caseWide, h * 0.035));
  p.setBrush(Rod(box.left(), box.right(), QColor("#e0ae34")));
  p.drawRoundedRect(QRectF(box.left(), box.bottom() - h * 0.09, w, h * 0.09), 1.5, 1.5);
  p.restore();
}

// A spring launcher filling the box: a painted base, a chrome coil spring and a plate on top
// of it. `press` (0 to 1) pushes the plate down and squeezes the spring: at 0 the plate's top
// is 2 pixels under the box's top, at 1 it has come down by 40% of the box. The base never
// moves and the box's top row and left column stay black, whatever the press.
void Launcher(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "press", "colour"}, "launcher");
  const QRectF box = Box(s, size);
  const double press = std::clamp(s.Number("press", 0), 0.0, 1.0);
  const QColor colour = Colour(s.Text("colour", "#e8342a"));
  const double w = box.width(), h = box.height(), cx = box.center().x();
  const double plateH = h * 0.16, baseH = h * 0.30;
  const double plateTop = box.top() + 2 + press * h * 0.40, plateBottom = plateTop + plateH;
  const double baseTop = box.bottom() - baseH;
  p.save();
  p.setPen(Qt::NoPen);

  // the base: a low painted block with a lighter top face and a bolt at each end
  const QRectF base(box.left() + w * 0.05, baseTop, w * 0.90, baseH - 1);
  QLinearGradient body(base.topLeft(), base.bottomLeft());
  body.setColorAt(0.0, colour.lighter(150));
  body.setColorAt(0.25, colour);
  body.setColorAt(1.0, colour.darker(190));
  p.setBrush(body);
  p.drawRoundedRect(base, baseH * 0.28, baseH * 0.28);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawRoundedRect(QRectF(base.left() + 4, base.top() + 2, base.width() - 8, baseH * 0.18), 2, 2);
  for (const double bx : {base.left() + baseH * 0.45, base.right() - baseH * 0.45}) {
    QRadialGradient bolt(QPointF(bx - 1, base.center().y() - 1), baseH * 0.18);
    bolt.setColorAt(0.0, QColor("#ffffff"));
    bolt.setColorAt(0.5, QColor("#c9d1d9"));
    bolt.setColorAt(1.0, QColor("#59636d"));
    p.setBrush(bolt);
    p.drawEllipse(QPointF(bx, base.center().y() + 1), baseH * 0.17, baseH * 0.17);
  }

  // the guide rod behind the spring
  const double rod = std::max(3.0, w * 0.035);
  p.setBrush(Rod(cx - rod / 2, cx + rod / 2, QColor("#aab4be")));
  p.drawRect(QRectF(cx - rod / 2, plateBottom, rod, baseTop - plateBottom + 1));

  // the coil: back halves of the turns first (in shadow), then the bright front halves
  const int turns = 4;
  const double coilW = w * 0.46, ringH = std::max(4.0, h * 0.09);
  const double coilTop = plateBottom + ringH / 2, coilBottom = baseTop - ringH / 2;
  const double pitch = (coilBottom - coilTop) / turns, wire = std::max(2.5, h * 0.055);
  const auto halfTurn = [&](double fromX, double fromTurn, double toX, double toTurn, double bulge) {
    const double fromY = coilTop + fromTurn * pitch, toY = coilTop + toTurn * pitch;
    QPainterPath path(QPointF(fromX, fromY));
    path.cubicTo(fromX, fromY + bulge, toX, toY + bulge, toX, toY);
    return path;
  };
  const double leftX = cx - coilW / 2, rightX = cx + coilW / 2;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor("#5f6a74"), wire, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < turns; ++i) p.drawPath(halfTurn(leftX, i, rightX, i + 0.5, -ringH * 0.7));
  QLinearGradient chrome(leftX, 0, rightX, 0);
  chrome.setColorAt(0.0, QColor("#7d8791"));
  chrome.setColorAt(0.3, QColor("#ffffff"));
  chrome.setColorAt(0.55, QColor("#d7dee5"));
  chrome.setColorAt(1.0, QColor("#6d7781"));
  p.setPen(QPen(QBrush(chrome), wire * 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < turns; ++i) p.drawPath(halfTurn(rightX, i + 0.5, leftX, i + 1, ringH * 0.7));

  // the plate: a thick paddle with a bright top edge and a dark underside
  const QRectF plate(box.left() + w * 0.08, plateTop, w * 0.84, plateH);
  p.setPen(Qt::NoPen);
  QLinearGradient face(plate.topLeft(), plate.bottomLeft());
  face.setColorAt(0.0, colour.lighter(175));
  face.setColorAt(0.35, colour.lighter(115));
  face.setColorAt(1.0, colour.darker(200));
  p.setBrush(face);
  p.drawRoundedRect(plate, plateH * 0.4, plateH * 0.4);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawRoundedRect(QRectF(plate.left() + plateH * 0.5, plate.top() + 1, plate.width() - plateH, plateH * 0.22), 1, 1);
  p.restore();
}

// A wafer cone filling the box, point down: a rolled rim along the box's top edge and a
// waffle-pressed body narrowing to a rounded point at the middle of its bottom edge.
void Cone(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour"}, "cone");
  const QRectF box = Box(s, size);
  const QColor wafer = Colour(s.Text("colour", "#e2a552"));
  const double w = box.width(), h = box.height(), cx = box.center().x();
  const double rimH = std::max(4.0, h * 0.13), tipR = std::max(1.5, w * 0.05);
  QPainterPath body(QPointF(box.left() + w * 0.07, box.top() + rimH * 0.6));
  body.lineTo(box.right() - w * 0.07, box.top() + rimH * 0.6);
  body.lineTo(cx + tipR, box.bottom() - tipR);
  body.quadTo(cx, box.bottom() + tipR * 0.3, cx - tipR, box.bottom() - tipR);
  body.closeSubpath();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Rod(box.left() + w * 0.07, box.right() - w * 0.07, wafer));
  p.drawPath(body);
  // the waffle: two sets of slanting grooves, each with a light edge under it
  p.setClipPath(body);
  const double pitch = std::max(5.0, w * 0.17);
  for (const int slope : {-1, 1})
    for (double t = -h; t < w + h; t += pitch) {
      const QPointF from(box.left() + t, box.top()), to(box.left() + t + slope * h * 0.9, box.bottom());
      p.setPen(QPen(wafer.lighter(125), std::max(1.0, w * 0.018)));
      p.drawLine(from + QPointF(0, 1.2), to + QPointF(0, 1.2));
      p.setPen(QPen(wafer.darker(165), std::max(1.2, w * 0.03)));
      p.drawLine(from, to);
    }
  p.setClipping(false);
  // the rim: a rounded roll, shaded as a tube
  const QRectF rim(box.left() + 0.5, box.top() + 0.5, w - 1, rimH);
  QLinearGradient roll(rim.topLeft(), rim.bottomLeft());
  roll.setColorAt(0.0, wafer.lighter(140));
  roll.setColorAt(0.5, wafer);
  roll.setColorAt(1.0, wafer.darker(175));
  p.setPen(Qt::NoPen);
  p.setBrush(roll);
  p.drawRoundedRect(rim, rimH / 2, rimH / 2);
  p.restore();
}

// A soft-serve swirl in `colour` standing on the box's bottom edge: three rolls, each
// narrower than the one under it, the lowest lying flat and the upper ones tilted in turn,
// and a curled tip at the top.
void Swirl(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour"}, "swirl");
  const QRectF box = Box(s, size);
  const QColor cream = Colour(s.Text("colour", "#fff1cf"));
  const double w = box.width(), h = box.height(), cx = box.center().x();
  struct Roll {
    double width, bottom, height, tilt;
  };
  const Roll rolls[] = {{0.98, 1.0, 0.36, 0}, {0.80, 0.74, 0.33, 5}, {0.58, 0.50, 0.30, -5}};
  QColor crease = cream.darker(190);
  crease.setAlpha(170);
  p.save();
  p.setPen(Qt::NoPen);
  for (const Roll& r : rolls) {
    const QRectF roll(cx - w * r.width / 2, box.top() + h * (r.bottom - r.height), w * r.width, h * r.height);
    p.save();
    p.translate(roll.center());
    p.rotate(r.tilt);
    p.translate(-roll.center());
    if (&r != rolls) {  // the crease it casts on the roll under it
      p.setBrush(crease);
      p.drawRoundedRect(roll.translated(0, h * 0.035), roll.height() / 2, roll.height() / 2);
    }
    QRadialGradient shade(roll.center() + QPointF(-roll.width() * 0.18, -roll.height() * 0.22), roll.width() * 0.62);
    shade.setColorAt(0.0, cream.lighter(118));
    shade.setColorAt(0.55, cream);
    shade.setColorAt(1.0, cream.darker(150));
    p.setBrush(shade);
    p.drawRoundedRect(roll, roll.height() / 2, roll.height() / 2);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(roll.left() + roll.width() * 0.16, roll.top() + roll.height() * 0.14, roll.width() * 0.30,
                         roll.height() * 0.22));
    p.restore();
  }
  // the tip: a drop of cream curling over to the right at the top
  QPainterPath tip(QPointF(cx - w * 0.20, box.top() + h * 0.30));
  tip.cubicTo(QPointF(cx - w * 0.20, box.top() + h * 0.12), QPointF(cx - w * 0.02, box.top() + h * 0.10),
              QPointF(cx + w * 0.04, box.top() + 1));
  tip.cubicTo(QPointF(cx + w * 0.14, box.top() + h * 0.10), QPointF(cx + w * 0.22, box.top() + h * 0.18),
              QPointF(cx + w * 0.20, box.top() + h * 0.30));
  tip.closeSubpath();
  QRadialGradient shine(QPointF(cx - w * 0.06, box.top() + h * 0.14), w * 0.26);
  shine.setColorAt(0.0, cream.lighter(118));
  shine.setColorAt(0.6, cream);
  shine.setColorAt(1.0, cream.darker(140));
  p.setBrush(shine);
  p.drawPath(tip);
  p.restore();
}

// A soft-serve machine filling the box, in `colour`: a chrome hopper lid on top, a painted
// cabinet with a cream window for a picture of its ice cream, a chrome head with a lever,
// and the star nozzle in the middle of the box's bottom edge.
void Dispenser(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "window"}, "dispenser");
  const QRectF box = Box(s, size);
  const QColor paint = Colour(s.Text("colour", "#3fbf5a"));
  const QColor window = Colour(s.Text("window", "#fff6e4"));
  const double w = box.width(), h = box.height(), cx = box.center().x();
  const QColor steel("#c4ccd4");
  p.save();
  p.setPen(Qt::NoPen);
  // the hopper lid and its knob
  const QRectF lid(box.left() + w * 0.16, box.top() + h * 0.05, w * 0.68, h * 0.12);
  p.setBrush(Rod(lid.left(), lid.right(), steel));
  p.drawRoundedRect(lid, lid.height() * 0.5, lid.height() * 0.5);
  const QRectF knob(cx - w * 0.07, box.top() + 2, w * 0.14, h * 0.06);
  p.setBrush(Rod(knob.left(), knob.right(), paint));
  p.drawRoundedRect(knob, knob.height() / 2, knob.height() / 2);
  // the cabinet
  const QRectF cabinet(box.left() + w * 0.05, box.top() + h * 0.14, w * 0.90, h * 0.62);
  p.setBrush(Rod(cabinet.left(), cabinet.right(), paint));
  p.drawRoundedRect(cabinet, w * 0.12, w * 0.12);
  QLinearGradient gloss(cabinet.topLeft(), cabinet.bottomLeft());
  gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
  gloss.setColorAt(0.3, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  p.drawRoundedRect(cabinet, w * 0.12, w * 0.12);
  const QRectF pane(box.left() + w * 0.17, box.top() + h * 0.22, w * 0.66, h * 0.42);
  QLinearGradient glass(pane.topLeft(), pane.bottomRight());
  glass.setColorAt(0.0, window.lighter(105));
  glass.setColorAt(1.0, window.darker(118));
  p.setBrush(glass);
  p.setPen(QPen(paint.darker(170), std::max(1.5, w * 0.02)));
  p.drawRoundedRect(pane, w * 0.07, w * 0.07);
  p.setPen(Qt::NoPen);
  // the chrome head under the cabinet, its lever to the right
  const QRectF head(cx - w * 0.26, box.top() + h * 0.74, w * 0.52, h * 0.12);
  const QRectF lever(head.right() - w * 0.04, head.top() + head.height() * 0.3, w * 0.22, head.height() * 0.3);
  p.setBrush(Rod(lever.left(), lever.right(), QColor("#9aa4ae")));
  p.drawRoundedRect(lever, lever.height() / 2, lever.height() / 2);
  const double ball = head.height() * 0.42;
  QRadialGradient grip(QPointF(lever.right() - ball * 0.3, lever.center().y() - ball * 0.3), ball * 1.2);
  grip.setColorAt(0.0, paint.lighter(170));
  grip.setColorAt(0.5, paint);
  grip.setColorAt(1.0, paint.darker(220));
  p.setBrush(grip);
  p.drawEllipse(QPointF(lever.right() - ball * 0.2, lever.center().y()), ball, ball);
  p.setBrush(Rod(head.left(), head.right(), steel));
  p.drawRoundedRect(head, head.height() * 0.35, head.height() * 0.35);
  // the star nozzle: a ridged spout narrowing down to the bottom edge
  const double top = head.bottom() - 1, topW = w * 0.26, tipW = w * 0.16;
  QPainterPath spout(QPointF(cx - topW / 2, top));
  spout.lineTo(cx + topW / 2, top);
  spout.lineTo(cx + tipW / 2, box.bottom());
  spout.lineTo(cx - tipW / 2, box.bottom());
  spout.closeSubpath();
  p.setBrush(Rod(cx - topW / 2, cx + topW / 2, steel));
  p.drawPath(spout);
  p.setPen(QPen(QColor("#6d7781"), std::max(1.0, w * 0.012)));
  for (const double f : {-0.25, 0.0, 0.25})
    p.drawLine(QPointF(cx + f * topW, top + 1), QPointF(cx + f * tipW, box.bottom() - 0.5));
  p.restore();
}

// A light bulb standing on its screw cap: a round glass of `colour` with a filament on two
// wires, a threaded metal cap and the contact tip in the middle of the box's bottom edge.
// Unlit the glass is dark tinted glass; with lit=1 it blazes from a white-hot filament. Both
// are the same outline, so one swaps for the other in place.
void Lamp(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "lit"}, "lamp");
  const QRectF box = Box(s, size);
  const QColor tint = Colour(s.Text("colour", "#3fd65a"));
  const bool lit = s.Number("lit", 0) != 0;
  const double w = box.width(), h = box.height(), cx = box.center().x();
  const double r = std::min(w / 2, h * 0.34), cy = box.top() + r;
  const double neckW = r * 0.86, neckY = box.bottom() - h * 0.30;
  QPainterPath glass(QPointF(cx - neckW / 2, neckY + 1));
  glass.cubicTo(QPointF(cx - neckW / 2, neckY - r * 0.35), QPointF(cx - r, cy + r * 0.62), QPointF(cx - r, cy));
  glass.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 180, -180);
  glass.cubicTo(QPointF(cx + r, cy + r * 0.62), QPointF(cx + neckW / 2, neckY - r * 0.35),
                QPointF(cx + neckW / 2, neckY + 1));
  glass.closeSubpath();
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient fill(QPointF(cx, cy + r * 0.1), r * 1.15);
  if (lit) {
    fill.setColorAt(0.0, QColor(255, 255, 245));
    fill.setColorAt(0.35, tint.lighter(185));
    fill.setColorAt(0.8, tint.lighter(125));
    fill.setColorAt(1.0, tint);
  } else {
    fill.setColorAt(0.0, tint.darker(150));
    fill.setColorAt(0.75, tint.darker(260));
    fill.setColorAt(1.0, tint.darker(200));
  }
  p.setBrush(fill);
  p.drawPath(glass);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(lit ? tint.lighter(190) : tint.lighter(110), std::max(1.5, r * 0.05)));
  p.drawPath(glass);
  // the stem, its two wires and the coiled filament between their tops
  const QPointF leftTop(cx - r * 0.32, cy + r * 0.05), rightTop(cx + r * 0.32, cy + r * 0.05);
  const QColor wireColour = lit ? QColor(255, 236, 170) : QColor("#9aa3ab");
  p.setPen(QPen(wireColour, std::max(1.2, r * 0.035)));
  p.drawLine(QPointF(cx - r * 0.14, neckY), leftTop);
  p.drawLine(QPointF(cx + r * 0.14, neckY), rightTop);
  QPainterPath coil(leftTop);
  const int loops = 6;
  for (int i = 0; i < loops; ++i) {
    const double x0 = leftTop.x() + (rightTop.x() - leftTop.x()) * i / loops;
    const double x1 = leftTop.x() + (rightTop.x() - leftTop.x()) * (i + 1) / loops;
    coil.cubicTo(QPointF(x0, cy - r * 0.22), QPointF(x1, cy - r * 0.22), QPointF(x1, cy + r * 0.05));
  }
  if (lit) {
    p.setPen(QPen(QColor(255, 210, 90, 150), std::max(4.0, r * 0.16), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(coil);
  }
  p.setPen(QPen(lit ? QColor(255, 255, 235) : QColor("#b8c0c8"), std::max(1.4, r * 0.045)));
  p.drawPath(coil);
  // the shine on the glass
  p.setPen(QPen(QColor(255, 255, 255, lit ? 200 : 150), std::max(2.0, r * 0.09), Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(cx - r * 0.78, cy - r * 0.78, r * 1.56, r * 1.56), 115 * 16, 45 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, lit ? 230 : 170));
  p.drawEllipse(QPointF(cx - r * 0.62, cy + r * 0.12), r * 0.06, r * 0.06);
  // the screw cap: a collar, three threads, the black insulator and the brass tip
  const QColor metal("#c9ced3");
  const double capH = box.bottom() - neckY, threadH = capH * 0.62 / 3.5;
  p.setBrush(Rod(cx - neckW / 2, cx + neckW / 2, metal));
  p.drawRoundedRect(QRectF(cx - neckW / 2, neckY, neckW, threadH), 2, 2);
  for (int i = 0; i < 3; ++i) {
    const double top = neckY + threadH * (0.8 + i * 0.9), inset = neckW * 0.03 * (i + 1);
    p.setBrush(Rod(cx - neckW / 2 + inset, cx + neckW / 2 - inset, metal));
    p.drawRoundedRect(QRectF(cx - neckW / 2 + inset, top, neckW - 2 * inset, threadH), threadH / 2, threadH / 2);
  }
  const double baseTop = neckY + threadH * 3.6, tipW = neckW * 0.38;
  QPainterPath insulator(QPointF(cx - neckW * 0.38, baseTop));
  insulator.lineTo(cx + neckW * 0.38, baseTop);
  insulator.lineTo(cx + tipW * 0.75, box.bottom() - capH * 0.12);
  insulator.lineTo(cx - tipW * 0.75, box.bottom() - capH * 0.12);
  insulator.closeSubpath();
  p.setBrush(Rod(cx - neckW * 0.38, cx + neckW * 0.38, QColor("#3a3a40")));
  p.drawPath(insulator);
  p.setBrush(Rod(cx - tipW / 2, cx + tipW / 2, QColor("#d9a43a")));
  p.drawRoundedRect(QRectF(cx - tipW / 2, box.bottom() - capH * 0.16, tipW, capH * 0.16), tipW * 0.3, tipW * 0.3);
  p.restore();
}

// An upright battery filling the box: the plus terminal on top in the middle, a round body
// of `colour` with a `band` of another colour at its top, and a plus sign on the band.
void Battery(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "band"}, "battery");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#2fbf4f")), band = Colour(s.Text("band", "#ffcf2e"));
  const double w = box.width(), h = box.height(), cx = box.center().x();
  const double nubW = w * 0.34, nubH = std::max(4.0, h * 0.08);
  const QRectF body(box.left() + w * 0.04, box.top() + nubH, w * 0.92, h - nubH - 0.5);
  const double corner = w * 0.14;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Rod(cx - nubW / 2, cx + nubW / 2, QColor("#d5dbe0")));
  p.drawRoundedRect(QRectF(cx - nubW / 2, box.top() + 0.5, nubW, nubH + corner), nubW * 0.2, nubW * 0.2);
  p.setBrush(Rod(body.left(), body.right(), colour));
  p.drawRoundedRect(body, corner, corner);
  QPainterPath shell;
  shell.addRoundedRect(body, corner, corner);
  p.setClipPath(shell);
  const QRectF top(body.left(), body.top(), body.width(), body.height() * 0.36);
  p.setBrush(Rod(top.left(), top.right(), band));
  p.drawRect(top);
  p.setBrush(Rod(body.left(), body.right(), QColor("#8a939b")));
  p.drawRect(QRectF(body.left(), body.bottom() - h * 0.05, body.width(), h * 0.05));
  p.setClipping(false);
  // the plus sign, dark on the band
  const double arm = top.height() * 0.52, thick = std::max(2.5, arm * 0.26);
  const QPointF mid(cx, top.center().y() + 1);
  p.setBrush(band.darker(280));
  p.drawRoundedRect(QRectF(mid.x() - arm / 2, mid.y() - thick / 2, arm, thick), thick / 3, thick / 3);
  p.drawRoundedRect(QRectF(mid.x() - thick / 2, mid.y() - arm / 2, thick, arm), thick / 3, thick / 3);
  p.restore();
}

// A striped awning filling the box, as over a fairground stall: `count` upright stripes in the
// colours in turn, each ending below in a round scallop, shaded darker towards the top where
// the cloth folds over its brass rail.
void Awning(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "count", "colours"}, "awning");
  const QRectF box = Box(s, size);
  const int count = std::max(1, int(s.Number("count", 8)));
  const QList<QColor> palette = Colours(s.Text("colours", "#e8202a,#fff6e8"));
  const double stripe = box.width() / count, scallop = std::min(stripe / 2, box.height() / 3);
  const double straight = box.height() - scallop;  // the cloth above the scallops
  const double rail = std::max(3.0, box.height() * 0.12);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QRectF band(box.left() + i * stripe, box.top(), stripe, straight);
    QPainterPath cloth;
    cloth.setFillRule(Qt::WindingFill);
    cloth.addRect(band.adjusted(0, 0, 0, 0.5));  // overlapping its scallop, so no seam shows
    cloth.addEllipse(QRectF(band.left(), band.bottom() - scallop, stripe, 2 * scallop));
    const QColor colour = palette[i % palette.size()];
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0.0, colour.darker(150));
    g.setColorAt(0.35, colour);
    g.setColorAt(1.0, colour.darker(118));
    p.setBrush(g);
    p.drawPath(cloth.simplified());
  }
  QLinearGradient brass(box.topLeft(), box.topLeft() + QPointF(0, rail));
  brass.setColorAt(0, QColor("#fff1a8"));
  brass.setColorAt(1, QColor("#c8901a"));
  p.setBrush(brass);
  p.drawRoundedRect(QRectF(box.left(), box.top(), box.width(), rail), 2, 2);
  p.restore();
}

// A thin jet of water running the width of the box: a blue stream that swells and narrows a
// little, bright along its upper edge and deep along its lower one, streaked with white ripples
// and glints. The pattern repeats exactly every `pitch` pixels, so any length of it looks the same.
void Jet(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "pitch", "colour"}, "jet");
  const QRectF box = Box(s, size);
  const double pitch = s.Number("pitch", 60), h = box.height(), middle = box.center().y();
  if (pitch < 8) throw MediaError("jet: pitch must be 8 or more");
  const QColor colour = Colour(s.Text("colour", "#2a8cff"));
  p.save();
  p.setClipRect(box);
  p.setPen(Qt::NoPen);
  // the outline: nearly as thick as the box, swelling a little once per pitch
  QPainterPath stream;
  auto half = [&](double x) { return h * (0.44 + 0.03 * std::sin(2 * std::numbers::pi * (x - box.left()) / pitch)); };
  stream.moveTo(box.left() - 1, middle - half(box.left() - 1));
  for (double x = box.left(); x <= box.right() + 1; x += 1) stream.lineTo(x, middle - half(x));
  for (double x = box.right() + 1; x >= box.left() - 1; x -= 1) stream.lineTo(x, middle + half(x) * 0.95);
  stream.closeSubpath();
  QLinearGradient body(box.topLeft(), box.bottomLeft());
  body.setColorAt(0.0, colour.lighter(180));
  body.setColorAt(0.3, colour.lighter(130));
  body.setColorAt(0.65, colour);
  body.setColorAt(1.0, colour.darker(175));
  p.setBrush(body);
  p.drawPath(stream);
  p.setClipPath(stream, Qt::IntersectClip);
  // the same streaks in every pitch: the dice are thrown afresh with the same seed each time
  for (double at = box.left(); at < box.right(); at += pitch) {
    Dice dice(5);
    for (int streak = 0; streak < 6; ++streak) {
      const double x = at + dice.Range(0, pitch), length = pitch * dice.Range(0.1, 0.4);
      const double y = box.top() + h * dice.Range(0.22, 0.6), alpha = dice.Range(90, 210);
      p.setBrush(QColor(255, 255, 255, int(alpha)));
      p.drawRoundedRect(QRectF(x, y, length, h * 0.1), h * 0.05, h * 0.05);
      p.drawRoundedRect(QRectF(x - pitch, y, length, h * 0.1), h * 0.05, h * 0.05);  // one running over the join
    }
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(QPointF(at + pitch * dice.Range(0.1, 0.9), box.top() + h * 0.3), h * 0.08, h * 0.08);
  }
  p.restore();
}

// --- the clown's balloon head ----------------------------------------------------------------

// A sphere-like fill for a round shape in `box`: light from the upper left, `colour` in the
// middle, dark at the rim.
QRadialGradient Shine(const QRectF& box, const QColor& colour) {
  const QPointF light = box.center() + QPointF(-box.width() * 0.22, -box.height() * 0.26);
  QRadialGradient g(light, std::max(box.width(), box.height()) * 0.75, light);
  g.setColorAt(0.0, colour.lighter(150));
  g.setColorAt(0.45, colour);
  g.setColorAt(1.0, colour.darker(165));
  return g;
}

// The pleated collar the head sits on, seen from a little above: an oval of pleats, white and
// `colour` in turn, fanned round its middle, its rim scalloped, shaded darker towards the back.
void Ruff(QPainter& p, QPointF centre, double half, double tall, const QColor& colour) {
  const int pleats = 16;
  const double rx = half, ry = tall / 2;
  QPainterPath rim;
  rim.setFillRule(Qt::WindingFill);
  for (int i = 0; i < pleats; ++i) {
    const double a = 2 * std::numbers::pi * (i + 0.5) / pleats;
    const QPointF at = centre + QPointF(rx * 0.9 * std::cos(a), ry * 0.9 * std::sin(a));
    rim.addEllipse(at, rx * 0.2, ry * 0.3);
  }
  rim.addEllipse(centre, rx * 0.92, ry * 0.92);
  rim = rim.simplified();
  p.save();
  p.setClipPath(rim);
  for (int i = 0; i < pleats; ++i) {
    QPainterPath wedge(centre);
    wedge.arcTo(QRectF(centre.x() - 2 * rx, centre.y() - 2 * ry, 4 * rx, 4 * ry), i * 360.0 / pleats,
                360.0 / pleats);
    wedge.closeSubpath();
    const QColor shade = i % 2 ? colour : QColor("#fffaf2");
    QLinearGradient g(centre - QPointF(0, ry), centre + QPointF(0, ry));
    g.setColorAt(0.0, shade.darker(150));
    g.setColorAt(0.6, shade);
    g.setColorAt(1.0, shade.darker(115));
    p.setBrush(g);
    p.drawPath(wedge);
  }
  p.restore();
}

// A little cone hat standing on `base`, turned `tilt` degrees clockwise from upright: stripes,
// a white frill round its brim and a pompom at its tip.
void ClownHat(QPainter& p, QPointF base, double tilt, double wide, double tall, const QColor& colour) {
  p.save();
  p.translate(base);
  p.rotate(tilt);
  QPainterPath cone(QPointF(-wide / 2, 0));
  cone.quadTo(QPointF(0, wide * 0.12), QPointF(wide / 2, 0));
  cone.lineTo(QPointF(0, -tall));
  cone.closeSubpath();
  QLinearGradient g(-wide / 2, 0, wide / 2, 0);
  g.setColorAt(0.0, colour.lighter(135));
  g.setColorAt(0.5, colour);
  g.setColorAt(1.0, colour.darker(160));
  p.setBrush(g);
  p.drawPath(cone);
  p.setClipPath(cone);
  p.setBrush(QColor(255, 236, 90, 230));
  for (int band = 1; band <= 2; ++band) {
    const double y = -tall * band / 3.0;
    p.drawRect(QRectF(-wide, y - tall * 0.06, 2 * wide, tall * 0.12));
  }
  p.setClipping(false);
  p.setBrush(Shine(QRectF(-wide * 0.62, -wide * 0.13, wide * 1.24, wide * 0.3), QColor("#fffaf2")));
  p.drawEllipse(QRectF(-wide * 0.62, -wide * 0.13, wide * 1.24, wide * 0.3));
  const double pom = wide * 0.2;
  const QRectF ball(-pom, -tall - pom, 2 * pom, 2 * pom);
  p.setBrush(Shine(ball, QColor("#fff3a0")));
  p.drawEllipse(ball);
  p.restore();
}

// A clown's red nose, a shiny ball.
void ClownNose(QPainter& p, QPointF centre, double r) {
  const QRectF ball(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  p.setBrush(Shine(ball, QColor("#f01e1e")));
  p.drawEllipse(ball);
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawEllipse(QPointF(centre.x() - r * 0.35, centre.y() - r * 0.4), r * 0.28, r * 0.2);
}

// The mouth: red rubber lips round a dark open "O".
void OpenMouth(QPainter& p, QPointF centre, double rx, double ry) {
  p.setBrush(Shine(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), QColor("#e0182c")));
  p.drawEllipse(centre, rx, ry);
  QRadialGradient inside(centre + QPointF(0, ry * 0.25), ry * 0.75);
  inside.setColorAt(0.0, QColor("#7a1020"));
  inside.setColorAt(1.0, QColor("#2a0308"));
  p.setBrush(inside);
  p.drawEllipse(centre, rx * 0.7, ry * 0.68);
}

// An eye looking left: a white oval with a dark rim, the pupil towards its left side, a glint,
// and an eyebrow arched `raise` pixels above it.
void ClownEye(QPainter& p, QPointF centre, double rx, double ry, double raise) {
  p.setPen(QPen(QColor("#202028"), std::max(1.0, rx * 0.16)));
  p.setBrush(QColor("#ffffff"));
  p.drawEllipse(centre, rx, ry);
  p.setPen(Qt::NoPen);
  const QPointF pupil = centre + QPointF(-rx * 0.32, ry * 0.1);
  p.setBrush(QColor("#18181e"));
  p.drawEllipse(pupil, rx * 0.55, ry * 0.5);
  p.setBrush(QColor("#ffffff"));
  p.drawEllipse(pupil + QPointF(-rx * 0.18, -ry * 0.2), rx * 0.17, rx * 0.17);
  QPainterPath brow(centre + QPointF(-rx * 1.1, -ry - raise + ry * 0.35));
  brow.quadTo(centre + QPointF(0, -ry - raise - ry * 0.45), centre + QPointF(rx * 1.1, -ry - raise + ry * 0.35));
  p.setPen(QPen(QColor("#202028"), std::max(1.5, rx * 0.3), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(brow);
  p.setPen(Qt::NoPen);
}

// Curly tufts of hair: puffs of `colour` round the back of the head's outline.
void ClownHair(QPainter& p, const QRectF& head, const QColor& colour) {
  const QPointF c = head.center();
  const double rx = head.width() / 2, ry = head.height() / 2;
  for (double degrees : {50.0, 24.0, -2.0, -28.0}) {
    const double a = degrees * std::numbers::pi / 180;
    const QPointF at = c + QPointF(rx * std::cos(a), -ry * std::sin(a));
    const double r = ry * 0.17;
    for (const QPointF& off : {QPointF(-r * 0.3, -r * 0.7), QPointF(r * 0.6, -r * 0.2), QPointF(r * 0.3, r * 0.7),
                               QPointF(-r * 0.5, r * 0.3)}) {
      const QRectF puff(at.x() + off.x() - r * 0.75, at.y() + off.y() - r * 0.75, r * 1.5, r * 1.5);
      p.setBrush(Shine(puff, colour));
      p.drawEllipse(puff);
    }
  }
}

// The balloon with its painted face, blown up round the mouth at `mouth`.
void BalloonFace(QPainter& p, const QRectF& head, QPointF mouth, double swell, const QColor& colour) {
  const QPointF c = head.center();
  const double rx = head.width() / 2, ry = head.height() / 2;
  QPainterPath balloon;
  balloon.addEllipse(head);
  p.setBrush(Shine(head, colour.lighter(100 + int(18 * swell))));
  p.drawPath(balloon);
  // the white greasepaint over the front of the face, and the shine of the stretched rubber
  p.save();
  p.setClipPath(balloon);
  const QRectF paint(c.x() - rx * 1.18, c.y() - ry * 0.72, rx * 1.32, ry * 1.62);
  QRadialGradient cream(paint.center() + QPointF(-rx * 0.1, -ry * 0.15), paint.width() * 0.62);
  cream.setColorAt(0.0, QColor("#ffffff"));
  cream.setColorAt(0.8, QColor("#fff3ea"));
  cream.setColorAt(1.0, QColor("#f0d8d0"));
  p.setBrush(cream);
  p.drawEllipse(paint);
  p.restore();
  p.setBrush(QColor(255, 255, 255, 120 + int(90 * swell)));
  p.save();
  p.translate(c + QPointF(rx * 0.42, -ry * 0.52));
  p.rotate(38);
  p.drawEllipse(QPointF(0, 0), rx * (0.13 + 0.05 * swell), ry * 0.07);
  p.restore();
  // rosy cheek, a painted smile curling up from the lips
  QRadialGradient cheek(c + QPointF(-rx * 0.12, ry * 0.2), rx * 0.2);
  cheek.setColorAt(0.0, QColor(255, 110, 130, 160));
  cheek.setColorAt(1.0, QColor(255, 110, 130, 0));
  p.setBrush(cheek);
  p.drawEllipse(c + QPointF(-rx * 0.12, ry * 0.2), rx * 0.2, rx * 0.2);
  QPainterPath smile(mouth + QPointF(rx * 0.18, ry * 0.2));
  smile.quadTo(mouth + QPointF(rx * 0.5, ry * 0.34), mouth + QPointF(rx * 0.72, ry * 0.02));
  p.setPen(QPen(QColor("#d8142a"), std::max(2.0, ry * 0.07), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);
  p.setPen(Qt::NoPen);
  // the eyes, wider as the balloon swells
  const double wide = 1 + 0.3 * swell;
  ClownEye(p, c + QPointF(-rx * 0.3, -ry * 0.42), rx * 0.085 * wide, ry * 0.15 * wide, ry * (0.05 + 0.1 * swell));
  ClownEye(p, c + QPointF(rx * 0.08, -ry * 0.44), rx * 0.11 * wide, ry * 0.16 * wide, ry * (0.05 + 0.1 * swell));
}

// A torn scrap of balloon rubber about `r` across: a crumpled, rounded piece with a few
// notches torn into its edge.
QPainterPath Shred(QPointF centre, double r, Dice& dice) {
  const int points = 8;
  QList<QPointF> rim;
  for (int i = 0; i < points; ++i) {
    const double a = 2 * std::numbers::pi * i / points + dice.Range(-0.25, 0.25);
    const double reach = r * (i % 3 == 1 ? dice.Range(0.3, 0.5) : dice.Range(0.75, 1.05));
    rim << centre + QPointF(reach * std::cos(a), reach * std::sin(a) * 0.65);
  }
  QPainterPath path((rim[points - 1] + rim[0]) / 2);
  for (int i = 0; i < points; ++i) path.quadTo(rim[i], (rim[i] + rim[(i + 1) % points]) / 2);
  path.closeSubpath();
  return path;
}

// What is left of a popped balloon that filled `head`: torn scraps of its rubber, some still
// fluttering down, some fallen onto the ruff below, and drops of the water that was in it.
void PoppedBalloon(QPainter& p, const QRectF& head, double ruffTop, const QColor& colour) {
  Dice dice(7);
  p.setBrush(QColor("#8fd8ff"));
  for (int i = 0; i < 12; ++i) {
    const QPointF at(dice.Range(head.left() + head.width() * 0.2, head.right()), dice.Range(head.top(), ruffTop));
    const double r = dice.Range(1.6, 3.2);
    QPainterPath drop(at - QPointF(0, r * 2.2));
    drop.quadTo(at + QPointF(r * 1.2, 0), at + QPointF(0, r));
    drop.quadTo(at - QPointF(r * 1.2, 0), at - QPointF(0, r * 2.2));
    p.drawPath(drop);
  }
  // where the scraps are, in parts of the head's width and height; the fallen ones lie on the ruff
  struct Scrap {
    double across, down;
    bool fallen;
  };
  const double r = head.height() * 0.2;
  for (const Scrap& scrap : {Scrap{0.42, 0.2, false}, Scrap{0.7, 0.12, false}, Scrap{0.9, 0.38, false},
                             Scrap{0.55, 0.5, false}, Scrap{0.3, 0, true}, Scrap{0.8, 0, true}}) {
    const QPointF at(head.left() + scrap.across * head.width(),
                     scrap.fallen ? ruffTop + r * 0.2 : head.top() + scrap.down * head.height());
    const QPainterPath piece = Shred(at, scrap.fallen ? r * 1.2 : r, dice);
    p.save();
    p.translate(at);
    p.rotate(dice.Range(-50, 50));
    p.translate(-at);
    p.setBrush(Shine(piece.boundingRect(), colour));
    p.drawPath(piece);
    p.restore();
  }
}

// The head of a clown that is a balloon, in three-quarter view facing left, on its ruff at the
// foot of the picture: a glossy balloon of `colour` with a white painted face and a red nose,
// tufts of `hair` at the back, a little cone `hat` tilted on top, and the mouth a round open
// "O" at the left edge, centred on (x, y), where the water goes in. `swell` (0 to 1) blows the
// balloon up round the mouth, which stays where it is: wider and taller, shinier, the eyes wider,
// the hat pushed over. With burst=1 it has popped: rubber shreds and water fly apart round the
// lips, the nose and the hat drop onto the ruff.
void ClownHead(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "colour", "hair", "hat", "swell", "burst"}, "clownhead");
  const double w = size.width(), h = size.height();
  const QPointF mouth(s.Number("x", w * 0.1), s.Number("y", h * 0.49));
  const double swell = std::clamp(s.Number("swell", 0), 0.0, 1.0);
  const bool burst = s.Number("burst", 0) != 0;
  const QColor colour = Colour(s.Text("colour", "#9b3fd6"));
  const QColor hair = Colour(s.Text("hair", "#ff8a1a")), hat = Colour(s.Text("hat", "#2f9bff"));
  const double rx = w * (0.29 + 0.14 * swell), ry = h * (0.33 + 0.09 * swell);
  const QRectF head(mouth.x() - w * 0.035, mouth.y() - h * (0.035 - 0.035 * swell) - ry, 2 * rx, 2 * ry);
  const QPointF ruff(mouth.x() + w * 0.34, h - h * 0.12);
  p.save();
  p.setPen(Qt::NoPen);
  Ruff(p, ruff, w * 0.34, h * 0.25, hat);
  if (burst) {
    PoppedBalloon(p, QRectF(mouth.x(), h * 0.06, w * 0.88, h * 0.6), ruff.y() - h * 0.1, colour);
    Dice dice(3);  // the rubber torn off round the lips, which are left where they were
    const QPainterPath scrap = Shred(mouth + QPointF(w * 0.06, h * 0.04), h * 0.11, dice);
    p.setBrush(Shine(scrap.boundingRect(), colour));
    p.drawPath(scrap);
    OpenMouth(p, mouth, w * 0.09, h * 0.09);
    ClownHat(p, ruff + QPointF(w * 0.22, -h * 0.1), 70, w * 0.2, h * 0.19, hat);
    ClownNose(p, ruff + QPointF(-w * 0.12, -h * 0.09), w * 0.075);
  } else {
    ClownHair(p, head, hair);
    BalloonFace(p, head, mouth, swell, colour);
    ClownNose(p, mouth + QPointF(w * 0.06, -h * 0.155), w * (0.07 + 0.01 * swell));
    OpenMouth(p, mouth, w * 0.09, h * 0.09);
    const double a = (55 - 13 * swell) * std::numbers::pi / 180;
    const QPointF base = head.center() + QPointF(rx * std::cos(a), -ry * std::sin(a));
    ClownHat(p, base, 35 + 13 * swell, w * 0.2, h * 0.19, hat);
  }
  p.restore();
}

// Six of one emoji (tin cans) stacked three, two, one in a pyramid on the floor of the box (its
// bottom edge), `size` tall and `pitch` apart, knocked over from the left: `fall` runs from 0
// (standing) to 1 (all six lying in a heap right of where the pyramid stood, four on the floor
// and two on top). On the way the struck cans fly their own arcs, turning, the ones struck first
// moving first, while the bottom row tips over on the floor. `turns` gives each can its colours
// (see emoji turn=): bottom row left to right, then the middle row, then the top.
void Topple(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "size", "pitch", "fall", "turns"}, "topple");
  if (s.positional.size() != 1) throw MediaError("topple: give exactly one glyph");
  const QRectF box = Box(s, size);
  const double tall = s.Number("size", box.height() / 3), pitch = s.Number("pitch", tall * 0.8);
  const double fall = std::clamp(s.Number("fall", 0), 0.0, 1.0);
  const QStringList turns = s.Text("turns", "0").split(',');
  QSvgRenderer drawing(EmojiSvg(toolsDir, s.positional.front()));
  const QRectF art = VisibleArt(drawing);
  const double thick = tall * std::min(art.width(), art.height()) / std::max(art.width(), art.height());
  // how far below its centre a can reaches, turned `degrees`: a box with rounded rims
  const double rim = thick * 0.4;
  const auto reach = [&](double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return (tall / 2 - rim) * std::abs(std::cos(a)) + (thick / 2 - rim) * std::abs(std::sin(a)) + rim;
  };
  struct Can {
    QPointF from, to;  // centres, from the box's bottom-left corner; a height of 0: on the floor
    double turn;       // how far it turns on its way, degrees
    double delay;      // how late it starts moving, as a share of the fall
    double hop;        // how high its arc rises above the straight way; 0: it stays on the floor
  };
  // the height of a can's centre: as given, or, for 0, as low as its turn lets it on the floor
  const auto height = [&](double y, double degrees) { return y != 0 ? y : -reach(degrees); };
  const double onTop = -thick * 1.5 + 3;  // lying across two lying cans, settled a little between them
  const Can cans[] = {
      {{pitch * 0.5, 0}, {tall * 0.5 + 2, 0}, 90, 0.22, 0},                     // bottom left
      {{pitch * 1.5, 0}, {tall * 1.5 + 5, 0}, -90, 0.3, 0},                     // bottom middle
      {{pitch * 2.5, 0}, {tall * 2.5 + 8, 0}, 90, 0.36, 0},                     // bottom right
      {{pitch * 1.0, -tall * 1.5}, {tall * 1.0 + 4, onTop}, 84, 0.0, 14},       // middle left
      {{pitch * 2.0, -tall * 1.5}, {tall * 3.5 + 11, 0}, 180 + 90, 0.12, 22},   // middle right
      {{pitch * 1.5, -tall * 2.5}, {tall * 2.0 + 7, onTop}, -96 - 180, 0.06, 6},  // top
  };
  // back to front: the two that end on top of the heap are drawn over the cans they lie on
  for (const int i : {0, 1, 2, 4, 3, 5}) {
    const Can& can = cans[i];
    const double t = std::clamp((fall - can.delay) / (1 - can.delay), 0.0, 1.0);
    const double turned = can.turn * t;
    // across at an even pace; down as if falling, up and over on its arc, or on the floor
    const double across = can.from.x() + (can.to.x() - can.from.x()) * t;
    const double fromY = height(can.from.y(), 0), toY = height(can.to.y(), can.turn);
    const double down = can.hop == 0 ? height(0, turned)
                                     : fromY + (toY - fromY) * t * t - can.hop * std::sin(std::numbers::pi * t);
    Params one;
    one.positional << s.positional.front();
    one.named = {{"size", QString::number(tall)},
                 {"x", QString::number(box.left() + across)},
                 {"y", QString::number(box.bottom() + down)},
                 {"rotate", QString::number(turned)},
                 {"turn", turns[i % turns.size()].trimmed()}};
    Emoji(p, one, size);
  }
}

// Spin lines on a turning ball: `count` arcs concentric with (x, y), the first `radius` out and
// each further one `gap` further in, `span` degrees long from `from` (degrees counter-clockwise
// from three o'clock) in the direction of `sweep` (1 counter-clockwise, -1 clockwise); each is
// widest and brightest at its head and thins and fades towards its tail.
void SpinLines(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "radius", "gap", "count", "from", "span", "sweep", "colour", "width"}, "spinlines");
  const QPointF centre(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  const double radius = s.Number("radius", std::min(size.width(), size.height()) / 2.0 - 4);
  const double gap = s.Number("gap", 5), span = s.Number("span", 100), from = s.Number("from", 90);
  const double sweep = s.Number("sweep", 1) < 0 ? -1 : 1, width = s.Number("width", 3);
  const int count = std::max(1, int(s.Number("count", 2)));
  const QColor colour = Colour(s.Text("colour", "#ffffff"));
  const int pieces = 24;
  p.save();
  for (int k = 0; k < count; ++k) {
    const double r = radius - k * gap;
    const QRectF circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    for (int j = 0; j < pieces; ++j) {
      const double tail = double(j) / pieces;  // 0 at the head, towards 1 at the tail
      QColor c = colour;
      c.setAlphaF(float(colour.alphaF() * (1 - 0.85 * tail)));
      p.setPen(QPen(c, width * (1 - 0.6 * tail), Qt::SolidLine, Qt::RoundCap));
      QPainterPath piece;
      const double start = from - sweep * span * j / pieces;
      piece.arcMoveTo(circle, start);
      piece.arcTo(circle, start, -sweep * span / pieces);
      p.drawPath(piece);
    }
  }
  p.restore();
}

// Sets the painter so that a drawing on a plan of `plan` size fills the box, turned `degrees`
// clockwise about the box's middle.
void OntoPlan(QPainter& p, const QRectF& box, QSizeF plan, double degrees = 0) {
  p.translate(box.center());
  p.rotate(degrees);
  p.scale(box.width() / plan.width(), box.height() / plan.height());
  p.translate(-plan.width() / 2, -plan.height() / 2);
}

// A shade of `colour` from light at the top of `box` to dark at its foot, for painted metal.
QLinearGradient Shaded(const QColor& colour, const QRectF& box, int light = 125, int dark = 150) {
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, colour.lighter(light));
  g.setColorAt(0.5, colour);
  g.setColorAt(1, colour.darker(dark));
  return g;
}

QPainterPath RoundedBox(const QRectF& box, double radius) {
  QPainterPath path;
  path.addRoundedRect(box, radius, radius);
  return path;
}

// The parts of a bulldozer, each drawn on its 200 x 120 plan (see Bulldozer), outlined in a
// dark shade of the paint.
void DozerCab(QPainter& p, const QColor& paint) {
  const QPen edge(paint.darker(260), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(edge);
  // the beacon on the roof, the roof, the cab round its big window
  QRadialGradient lamp(QPointF(38, 4), 8);
  lamp.setColorAt(0, QColor("#fff1b0"));
  lamp.setColorAt(1, QColor("#ff6a00"));
  p.setBrush(lamp);
  p.drawPath(RoundedBox(QRectF(34, 1, 12, 10), 5));
  p.setBrush(Shaded(paint, QRectF(14, 7, 54, 9)));
  p.drawPath(RoundedBox(QRectF(14, 7, 54, 9), 3));
  p.setBrush(Shaded(paint, QRectF(18, 14, 44, 62)));
  p.drawPath(RoundedBox(QRectF(18, 14, 44, 62), 2));
  QLinearGradient glass(QPointF(24, 19), QPointF(56, 50));
  glass.setColorAt(0, QColor("#e4f6ff"));
  glass.setColorAt(1, QColor("#4f9ad8"));
  p.setBrush(glass);
  p.drawPath(RoundedBox(QRectF(24, 19, 32, 30), 3));
  p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(30, 44), QPointF(42, 24));
  // the engine in front of the cab, its exhaust pipe and its grille
  p.setPen(edge);
  p.setBrush(QColor("#3b3e44"));
  p.drawRect(QRectF(110, 26, 6, 22));
  p.drawRect(QRectF(108, 24, 10, 4));
  p.setBrush(Shaded(paint, QRectF(58, 44, 76, 34)));
  p.drawPath(RoundedBox(QRectF(58, 44, 76, 34), 5));
  p.setPen(QPen(paint.darker(260), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (double y : {52.0, 58.0, 64.0, 70.0}) p.drawLine(QPointF(96, y), QPointF(126, y));
  // the frame over the tracks
  p.setPen(edge);
  p.setBrush(Shaded(paint.darker(110), QRectF(10, 72, 130, 14)));
  p.drawPath(RoundedBox(QRectF(10, 72, 130, 14), 3));
}

// The crawler tracks on the ground: a rubber belt with cleats round steel wheels.
void DozerTracks(QPainter& p) {
  const QColor steel("#9aa3ad");
  p.setPen(QPen(QColor("#15161a"), 1.4));
  p.setBrush(QColor("#2a2b2e"));
  p.drawPath(RoundedBox(QRectF(6, 84, 136, 36), 18));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#111214"));
  for (double x = 20; x < 130; x += 9) {
    p.drawRect(QRectF(x, 84.5, 4, 3));
    p.drawRect(QRectF(x, 116.5, 4, 3));
  }
  for (const auto& [x, r] : {std::pair{24.0, 13.0}, {50.0, 9.0}, {72.0, 9.0}, {94.0, 9.0}, {124.0, 13.0}}) {
    QRadialGradient wheel(QPointF(x - r * 0.3, 102 - r * 0.3), r * 1.4);
    wheel.setColorAt(0, steel.lighter(135));
    wheel.setColorAt(1, steel.darker(160));
    p.setPen(QPen(QColor("#15161a"), 1.2));
    p.setBrush(wheel);
    p.drawEllipse(QPointF(x, 102), r, r);
    p.setBrush(QColor("#3b3e44"));
    p.drawEllipse(QPointF(x, 102), r * 0.35, r * 0.35);
  }
}

// The blade at the plan's right edge, seen from its side: curved forward at the top, its steel
// cutting edge on the ground; the arm that carries it and the ram that lifts it.
void DozerBlade(QPainter& p, const QColor& paint) {
  const QColor rim = paint.darker(260), steel("#9aa3ad");
  p.setPen(QPen(rim, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Shaded(paint.darker(115), QRectF(96, 84, 86, 16)));
  p.drawPolygon(QPolygonF{{96, 84}, {178, 88}, {178, 100}, {96, 98}});
  p.setPen(QPen(rim, 7.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(126, 56), QPointF(176, 64));
  p.setPen(QPen(QColor("#4a4f56"), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(126, 56), QPointF(154, 61));
  p.setPen(QPen(QColor("#dfe4ea"), 3.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(154, 60), QPointF(176, 64));
  QPainterPath blade(QPointF(200, 120));
  blade.lineTo(198, 88);
  blade.quadTo(185, 60, 200, 30);
  blade.lineTo(186, 27);
  blade.quadTo(168, 66, 175, 120);
  blade.closeSubpath();
  p.setPen(QPen(rim, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Shaded(paint, QRectF(172, 27, 28, 93), 120, 170));
  p.drawPath(blade);
  QPainterPath hollow(QPointF(196, 112));  // the hollow of its face, in shadow
  hollow.lineTo(194, 88);
  hollow.quadTo(181, 62, 194, 35);
  hollow.quadTo(178, 64, 186, 112);
  hollow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawPath(hollow);
  p.setBrush(Shaded(steel, QRectF(176, 112, 24, 8)));
  p.drawRect(QRectF(176.5, 112, 23.5, 8));
}

// A bulldozer facing right, filling the box (drawn on a 200 x 120 plan, scaled to it): crawler
// tracks on the box's bottom edge, the engine in front, the cab behind it with a beacon on its
// roof, and the blade at the box's right edge, its cutting edge on the ground. `colour` is the
// paint.
void Bulldozer(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour"}, "bulldozer");
  const QRectF box = Box(s, size);
  const QColor paint = Colour(s.Text("colour", "#ffc21a"));
  p.save();
  OntoPlan(p, box, {200, 120});
  DozerBlade(p, paint);
  DozerCab(p, paint);
  DozerTracks(p);
  p.restore();
}

// A throwing dart pointing right, filling the box (drawn on a 120 x 30 plan, scaled to it): a
// steel point at the box's right edge, half way down, a knurled barrel, a shaft and two
// flights in `colour` at the back. The box's top row and left column stay black.
void Dart(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour"}, "dart");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#e02828")), steel("#c9d0d8");
  p.save();
  OntoPlan(p, box, {120, 30});
  const QPen edge(colour.darker(250), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // the flights: one above and one below the shaft, and a third seen edge on
  for (const double side : {-1.0, 1.0}) {
    QPainterPath flight(QPointF(44, 15 + side * 2));
    flight.lineTo(24, 15 + side * 12.5);
    flight.quadTo(12, 15 + side * 13, 3, 15 + side * 12);
    flight.quadTo(9, 15 + side * 6, 9, 15 + side * 2);
    flight.closeSubpath();
    QLinearGradient g(QPointF(0, 15), QPointF(0, 15 + side * 13));
    g.setColorAt(0, colour.darker(130));
    g.setColorAt(0.5, colour.lighter(115));
    g.setColorAt(1, colour.lighter(145));
    p.setPen(edge);
    p.setBrush(g);
    p.drawPath(flight);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(38, 15 + side * 3.5), QPointF(14, 15 + side * 10));
  }
  p.setPen(edge);
  p.setBrush(colour.darker(140));
  p.drawRect(QRectF(6, 13.6, 38, 2.8));
  // the shaft
  p.setBrush(Shaded(colour.darker(120), QRectF(40, 12.5, 26, 5)));
  p.drawRoundedRect(QRectF(40, 12.5, 26, 5), 2, 2);
  // the barrel, with rings cut for the grip
  const QRectF barrel(62, 9.5, 34, 11);
  p.setPen(QPen(QColor("#4c535c"), 0.9));
  p.setBrush(Shaded(steel, barrel, 120, 190));
  p.drawRoundedRect(barrel, 5, 5);
  p.setPen(QPen(QColor("#59616b"), 1.1));
  for (double x = 70; x <= 88; x += 3.6) p.drawLine(QPointF(x, 10.5), QPointF(x, 19.5));
  // the point
  QPainterPath point(QPointF(95, 12.6));
  point.lineTo(117, 14.2);
  point.quadTo(121.5, 15, 117, 15.8);
  point.lineTo(95, 17.4);
  point.closeSubpath();
  p.setPen(QPen(QColor("#5f6770"), 0.7));
  p.setBrush(Shaded(QColor("#e6eaee"), QRectF(95, 12.6, 25, 4.8), 115, 170));
  p.drawPath(point);
  p.restore();
}

// The shreds of a burst balloon: `count` torn scraps of rubber (see Shred) in `colour`, about
// `size` across, flung out all round the middle of the box towards its edges, each turned its
// own way and lit from the top left.
void Shreds(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "count", "size", "colour", "seed"}, "shreds");
  const QRectF box = Box(s, size);
  const int count = std::max(1, int(s.Number("count", 8)));
  const double across = s.Number("size", std::min(box.width(), box.height()) * 0.3);
  const QColor colour = Colour(s.Text("colour", "#f44336"));
  Dice dice(s.Number("seed", 1));
  p.save();
  p.setPen(QPen(colour.darker(200), 0.8));
  for (int i = 0; i < count; ++i) {
    const double r = across / 2 * dice.Range(0.6, 1.0);
    const double heading = 2 * std::numbers::pi * (i + dice.Range(-0.25, 0.25)) / count;
    const double reach = dice.Range(0.35, 1.0);
    const QPointF at(box.center().x() + std::cos(heading) * reach * (box.width() / 2 - r),
                     box.center().y() + std::sin(heading) * reach * (box.height() / 2 - r));
    const QPainterPath piece = Shred(at, r, dice);
    p.save();
    p.translate(at);
    p.rotate(heading * 180 / std::numbers::pi + dice.Range(-60, 60));
    p.translate(-at);
    p.setBrush(Shine(piece.boundingRect(), colour));
    p.drawPath(piece);
    p.restore();
  }
  p.restore();
}

// A party blower, rolled up, filling the box on its side: a mouthpiece at the left middle, then
// a flat paper tube in `colour` striped with `colour2` that runs right and curls up into a
// spiral; turned `rotate` degrees about the box's middle.
void Blower(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "colour2", "rotate"}, "blower");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#ff3b5c")), stripe = Colour(s.Text("colour2", "#ffe14d"));
  p.save();
  OntoPlan(p, box, {100, 60}, s.Number("rotate", 0));  // the mouthpiece at (2 to 18, 42)
  // the tube: straight to the right, then a spiral of one and a half turns, tightening
  QPainterPath tube(QPointF(16, 42));
  tube.lineTo(52, 42);
  const QPointF hub(70, 26);
  const double turns = 1.5, outer = 16, inner = 4;
  for (int k = 1; k <= 60; ++k) {
    const double t = k / 60.0, angle = std::numbers::pi / 2 - t * turns * 2 * std::numbers::pi;
    const double r = outer + (inner - outer) * t;
    const QPointF at = hub + QPointF(r * std::cos(angle), r * std::sin(angle));
    tube.lineTo(k == 1 ? QPointF(std::min(at.x(), 52.0 + 18), at.y()) : at);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour.darker(230), 10.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(tube);
  p.setPen(QPen(colour, 8.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(tube);
  QPen stripes(stripe, 8.5, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
  stripes.setDashPattern({0.5, 0.7});
  p.setPen(stripes);
  p.drawPath(tube);
  p.setPen(QPen(QColor(255, 255, 255, 120), 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(tube.translated(0, -2));
  // the mouthpiece, a short white tube with a gold band
  const QRectF mouth(2, 36.5, 16, 11);
  p.setPen(QPen(QColor("#6b6f76"), 0.9));
  p.setBrush(Shaded(QColor("#f2f4f7"), mouth, 110, 160));
  p.drawRoundedRect(mouth, 3, 3);
  p.setBrush(Shaded(QColor("#ffc21a"), mouth));
  p.drawRect(QRectF(13, 36, 4.5, 12));
  p.restore();
}

// A pea whistle on its side, filling the box (drawn on a 100 x 70 plan, scaled to it): the
// round chamber at the back, the mouthpiece pointing right, the sound hole cut in its top, a
// ring at the back with a cord loop hanging from it; `colour` is its metal or plastic, `cord`
// the cord's; turned `rotate` degrees about the box's middle.
void Whistle(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "cord", "rotate"}, "whistle");
  const QRectF box = Box(s, size);
  const QColor body = Colour(s.Text("colour", "#c9d0d8")), cord = Colour(s.Text("cord", "#e02828"));
  p.save();
  OntoPlan(p, box, {100, 70}, s.Number("rotate", 0));
  // the cord: from the ring, a loop hanging down and round
  QPainterPath loop(QPointF(14, 30));
  loop.cubicTo(-4, 44, 4, 68, 22, 66);
  loop.cubicTo(34, 64, 30, 50, 16, 34);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(cord.darker(200), 4.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(loop);
  p.setPen(QPen(cord, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(loop);
  p.setPen(QPen(QColor("#8a9099"), 2.2));
  p.drawEllipse(QPointF(16, 30), 4.5, 4.5);
  // the chamber and the mouthpiece as one shape
  QPainterPath shape;
  shape.addEllipse(QPointF(38, 38), 20, 20);
  QPainterPath mouth;
  mouth.addRoundedRect(QRectF(36, 18, 60, 22), 4, 4);
  shape = shape.united(mouth);
  QPainterPath hole;
  hole.addPolygon(QPolygonF{{44, 17}, {58, 17}, {58, 21}, {47, 24}});
  shape = shape.subtracted(hole);
  p.setPen(QPen(body.darker(260), 1.2));
  QLinearGradient metal(QPointF(0, 18), QPointF(0, 58));
  metal.setColorAt(0, body.lighter(150));
  metal.setColorAt(0.35, body);
  metal.setColorAt(1, body.darker(170));
  p.setBrush(metal);
  p.drawPath(shape);
  p.setPen(QPen(QColor(255, 255, 255, 170), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(62, 23), QPointF(92, 23));
  p.drawArc(QRectF(24, 26, 22, 22), 110 * 16, 60 * 16);
  p.setPen(QPen(body.darker(200), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(93, 21), QPointF(93, 37));
  p.restore();
}

// A toy water pistol pointing right, filling the box: a chunky barrel of `colour`, a clear
// tank of water on top, a grip and trigger below at the back, and a nozzle of `tip` at the
// right edge, centred `muzzle` pixels below the top of the box, where the water comes out.
void WaterGun(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "tip", "muzzle"}, "watergun");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#e8202a")), tip = Colour(s.Text("tip", "#3ccf5a"));
  const double w = box.width(), h = box.height(), my = box.top() + s.Number("muzzle", h * 0.4);
  const double bore = h * 0.17;  // half the barrel's height
  // a point `across` parts of the width from the box's left edge, at the height y
  auto at = [&](double across, double y) { return QPointF(box.left() + across * w, y); };
  p.save();
  p.setPen(Qt::NoPen);
  // the grip and the trigger, behind the barrel
  QPainterPath grip(at(0.13, my));
  grip.lineTo(at(0.36, my));
  grip.lineTo(at(0.33, box.bottom() - h * 0.06));
  grip.quadTo(at(0.32, box.bottom()), at(0.26, box.bottom()));
  grip.lineTo(at(0.12, box.bottom()));
  grip.quadTo(at(0.06, box.bottom()), at(0.07, box.bottom() - h * 0.08));
  grip.closeSubpath();
  QLinearGradient g(at(0.06, 0), at(0.36, 0));
  g.setColorAt(0.0, colour.darker(125));
  g.setColorAt(1.0, colour.darker(175));
  p.setBrush(g);
  p.drawPath(grip);
  p.setBrush(QColor(0, 0, 0, 60));
  for (int ridge = 1; ridge <= 3; ++ridge)
    p.drawRoundedRect(QRectF(at(0.1, my + bore + ridge * h * 0.11), QSizeF(w * 0.19, h * 0.04)), 1.5, 1.5);
  QPainterPath guard(at(0.35, my + bore * 0.8));
  guard.cubicTo(at(0.38, my + bore * 2.7), at(0.58, my + bore * 2.7), at(0.6, my + bore * 0.8));
  p.setPen(QPen(colour.darker(160), std::max(2.0, h * 0.07), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(guard);
  p.setPen(Qt::NoPen);
  QPainterPath trigger(at(0.45, my + bore * 0.8));
  trigger.quadTo(at(0.47, my + bore * 1.9), at(0.42, my + bore * 2.0));
  trigger.quadTo(at(0.5, my + bore * 1.9), at(0.51, my + bore * 0.8));
  trigger.closeSubpath();
  p.setBrush(tip.darker(115));
  p.drawPath(trigger);
  // the nozzle at the right edge
  const QRectF nozzle(at(0.88, my - bore * 0.55), at(1.0, my + bore * 0.55));
  p.setBrush(Shaded(tip, nozzle, 140, 150));
  p.drawRoundedRect(nozzle, bore * 0.3, bore * 0.3);
  p.drawRoundedRect(QRectF(at(0.86, my - bore * 0.8), at(0.9, my + bore * 0.8)), 2, 2);
  // the barrel, round in section: light along its top, dark along its foot
  const QRectF barrel(at(0.06, my - bore), at(0.87, my + bore));
  p.setBrush(Shaded(colour, barrel, 150, 160));
  p.drawRoundedRect(barrel, bore * 0.8, bore * 0.8);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawRoundedRect(QRectF(at(0.12, my - bore * 0.72), at(0.8, my - bore * 0.45)), bore * 0.15, bore * 0.15);
  p.setBrush(colour.darker(140));
  p.drawRect(QRectF(at(0.72, my - bore), at(0.745, my + bore)));
  p.drawRect(QRectF(at(0.77, my - bore), at(0.795, my + bore)));
  // the pump knob at the back
  const QRectF knob(at(0.01, my - bore * 0.6), at(0.08, my + bore * 0.6));
  p.setBrush(Shine(knob, tip));
  p.drawRoundedRect(knob, bore * 0.3, bore * 0.3);
  // the tank: clear plastic with water in its lower half, a cap at its back
  const QRectF tank(at(0.22, box.top() + h * 0.02), at(0.74, my - bore * 0.7));
  const double round = tank.height() / 2;
  p.setBrush(QColor(220, 240, 255, 200));
  p.drawRoundedRect(tank, round, round);
  QPainterPath water;
  water.addRoundedRect(tank, round, round);
  QPainterPath lower;
  lower.addRect(QRectF(tank.left(), tank.center().y() - tank.height() * 0.05, tank.width(), tank.height()));
  QLinearGradient wg(tank.topLeft(), tank.bottomLeft());
  wg.setColorAt(0.4, QColor("#5cc8ff"));
  wg.setColorAt(1.0, QColor("#1a6fe0"));
  p.setBrush(wg);
  p.drawPath(water.intersected(lower));
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawRoundedRect(QRectF(tank.left() + round, tank.top() + tank.height() * 0.18, tank.width() * 0.5, tank.height() * 0.16),
                    2, 2);
  const QRectF cap(at(0.18, tank.top() + tank.height() * 0.1), at(0.25, tank.bottom() + bore * 0.5));
  p.setBrush(Shine(cap, colour.darker(115)));
  p.drawRoundedRect(cap, 2.5, 2.5);
  p.restore();
}

using Routine = void (*)(QPainter&, const Params&, QSize);

const std::map<QString, Routine>& Routines() {
  static const std::map<QString, Routine> table{
      {"marquee", Marquee}, {"emoji", Emoji},   {"rect", Rect},       {"ellipse", Ellipse},
      {"text", Text},       {"recolour", Recolour}, {"mud", Mud},     {"brush", Brush},
      {"curtain", Curtain}, {"bubbles", Bubbles},   {"bulbs", Bulbs}, {"rays", Rays},
      {"glow", Glow},       {"button", Button},     {"fade", Fade},
      {"spin", Spin},       {"pinwheel", Pinwheel}, {"stand", Stand}, {"popgun", Popgun},
      {"bullet", Bullet},
      {"launcher", Launcher}, {"cone", Cone},   {"swirl", Swirl}, {"dispenser", Dispenser},
      {"lamp", Lamp},       {"battery", Battery},
      {"awning", Awning},   {"jet", Jet},       {"clownhead", ClownHead}, {"watergun", WaterGun},
      {"topple", Topple},   {"spinlines", SpinLines}, {"bulldozer", Bulldozer}, {"dart", Dart},
      {"shreds", Shreds},   {"blower", Blower},       {"whistle", Whistle},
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
