// The prize cart that several activities share: its striped awning and the prizes it leaves
// (party blowers, whistles).
#include "kit.h"
#include "routines.h"

namespace media {
namespace {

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

}  // namespace

RoutineTable PrizesRoutines() {
  return {
      {"awning", Awning},
      {"blower", Blower},
      {"whistle", Whistle},
  };
}

}  // namespace media
