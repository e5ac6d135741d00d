// The drawing kit: the shared helpers declared in kit.h, and the kit's own routines.
#include "kit.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTransform>
#include <numbers>

#include "../emoji_art.h"

namespace media {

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

QRectF Box(const Params& s, QSize size) {
  return QRectF(s.Number("x", 0), s.Number("y", 0), s.Number("w", size.width()), s.Number("h", size.height()));
}

QImage Canvas(QPainter& p) {
  const auto* image = dynamic_cast<const QImage*>(p.device());
  if (!image) throw MediaError("this routine draws only into a picture");
  return image->copy();
}

QDir toolsDir;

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

QLinearGradient Rod(double left, double right, const QColor& colour) {
  QLinearGradient g(left, 0, right, 0);
  g.setColorAt(0.0, colour.darker(190));
  g.setColorAt(0.3, colour.lighter(150));
  g.setColorAt(0.45, colour);
  g.setColorAt(1.0, colour.darker(220));
  return g;
}

QRadialGradient Shine(const QRectF& box, const QColor& colour) {
  const QPointF light = box.center() + QPointF(-box.width() * 0.22, -box.height() * 0.26);
  QRadialGradient g(light, std::max(box.width(), box.height()) * 0.75, light);
  g.setColorAt(0.0, colour.lighter(150));
  g.setColorAt(0.45, colour);
  g.setColorAt(1.0, colour.darker(165));
  return g;
}

void OntoPlan(QPainter& p, const QRectF& box, QSizeF plan, double degrees) {
  p.translate(box.center());
  p.rotate(degrees);
  p.scale(box.width() / plan.width(), box.height() / plan.height());
  p.translate(-plan.width() / 2, -plan.height() / 2);
}

QLinearGradient Shaded(const QColor& colour, const QRectF& box, int light, int dark) {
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

namespace {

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

}  // namespace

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

// --- the kit's own routines -------------------------------------------------------------------

// A soft halo of `colour` round `centre`, fading out by rx across and ry up and down.
void Halo(QPainter& p, QPointF centre, double rx, double ry, QColor colour) {
  QColor gone = colour;
  gone.setAlpha(0);
  QRadialGradient g(QPointF(0, 0), 1);
  g.setColorAt(0, colour);
  g.setColorAt(1, gone);
  p.save();
  p.translate(centre);
  p.scale(rx, ry);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), 1, 1);
  p.restore();
}

namespace {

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
  const double radius = s.Number("radius", 50), tall = s.Number("h", 2 * radius) / 2;  // an oval light when h is not twice the radius
  Halo(p, centre, radius, tall, Colour(s.Text("colour", "#80ffd21a")));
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

// What is drawn in the first `pitch` pixels of the box, copied side by side along it to its
// right edge: a strip of any length made of one tile (a pool's waves, a rail on its ties). A
// tile drawn to join its own right edge to its left makes a strip without a seam.
void Repeat(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"pitch", "x", "y", "w", "h"}, "repeat");
  const int pitch = int(std::lround(s.Number("pitch", 0)));
  if (pitch < 1) throw MediaError("repeat: give the tile's width, pitch=PX");
  const QImage canvas = Canvas(p);
  const QRect strip = Box(s, size).toAlignedRect() & canvas.rect();
  if (strip.width() < pitch) throw MediaError("repeat: the box is narrower than one tile");
  const QImage tile = canvas.copy(strip.left(), strip.top(), pitch, strip.height());
  p.save();
  p.resetTransform();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (int x = strip.left() + pitch; x <= strip.right(); x += pitch)
    p.drawImage(QPoint(x, strip.top()), tile, QRect(0, 0, std::min(pitch, strip.right() + 1 - x), strip.height()));
  p.restore();
}

}  // namespace

RoutineTable KitRoutines() {
  return {
      {"marquee", Marquee},
      {"emoji", Emoji},
      {"rect", Rect},
      {"ellipse", Ellipse},
      {"text", Text},
      {"recolour", Recolour},
      {"rays", Rays},
      {"glow", Glow},
      {"fade", Fade},
      {"spin", Spin},
      {"repeat", Repeat},
  };
}

}  // namespace media
