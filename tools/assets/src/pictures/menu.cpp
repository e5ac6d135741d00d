// The main menu's pictures: its buttons, and the string of lights on its banner.
#include <QFont>
#include <QFontMetricsF>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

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

}  // namespace

RoutineTable MenuRoutines() {
  return {
      {"bulbs", Bulbs},
      {"button", Button},
  };
}

}  // namespace media
