// The balloon activity's pictures: the darts and the shreds of a burst balloon.
#include "kit.h"
#include "routines.h"

namespace media {
namespace {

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

}  // namespace

RoutineTable BalloonRoutines() {
  return {
      {"dart", Dart},
      {"shreds", Shreds},
  };
}

}  // namespace media
