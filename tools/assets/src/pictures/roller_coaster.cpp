// The roller coaster's pictures: the loop-the-loop tube and the cars with their riders.
#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// A tube along `path`, `thick` px across: a dark rim, its body in `colour`, a light streak along
// its middle.
void Tube(QPainter& p, const QPainterPath& path, double thick, const QColor& colour) {
  p.setBrush(Qt::NoBrush);
  for (const auto& [width, shade] : {std::pair{thick, colour.darker(230)}, {thick - 4, colour.darker(130)},
                                     {thick - 10, colour}, {thick * 0.3, colour.lighter(150)}}) {
    p.setPen(QPen(shade, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
  }
}

// A tube's open end at a side edge of the picture: a widening mouth from `thick` px at `from`
// to the whole span `top` to `bottom` of the edge at x = `edge`, and the dark hole in it.
void Mouth(QPainter& p, QPointF from, double thick, double edge, double top, double bottom, const QColor& colour) {
  const double side = edge < from.x() ? -1 : 1;
  QPainterPath funnel(QPointF(from.x(), from.y() - thick / 2));
  funnel.cubicTo(QPointF((from.x() + edge) / 2, from.y() - thick / 2), QPointF(edge - side * 8, top), QPointF(edge, top));
  funnel.lineTo(edge, bottom);
  funnel.cubicTo(QPointF(edge - side * 8, bottom), QPointF((from.x() + edge) / 2, from.y() + thick / 2),
                 QPointF(from.x(), from.y() + thick / 2));
  funnel.closeSubpath();
  QLinearGradient round(0, top, 0, bottom);
  round.setColorAt(0.0, colour.darker(200));
  round.setColorAt(0.3, colour.lighter(130));
  round.setColorAt(0.55, colour);
  round.setColorAt(1.0, colour.darker(220));
  p.setPen(QPen(colour.darker(250), 1.5));
  p.setBrush(round);
  p.drawPath(funnel);
  const double across = 12;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#100404"));
  p.drawEllipse(QRectF(edge - across / 2, top + 4, across, bottom - top - 8));
}

// A steel post standing on the bottom edge, from `top` down, `x` its middle.
void Post(QPainter& p, double x, double top, double bottom) {
  const QColor steel("#a8b0ba");
  p.setPen(QPen(steel.darker(200), 1));
  p.setBrush(Rod(x - 4, x + 4, steel));
  p.drawRect(QRectF(x - 4, top, 8, bottom - top));
  p.setPen(QPen(steel.darker(140), 1.2));
  for (double y = top + 6; y + 6 < bottom; y += 12) {  // the lattice
    p.drawLine(QPointF(x - 3, y), QPointF(x + 3, y + 6));
    p.drawLine(QPointF(x + 3, y + 6), QPointF(x - 3, y + 12));
  }
}

// A loop-the-loop tube in `colour` filling the box (drawn on a 200 x 170 plan, scaled to it):
// its mouth takes the whole left edge from the top down to `entry` px, a quarter bend drops
// into the loop, and after a turn and a quarter the tube leaves by a mouth taking the right
// edge from `exit` px down to the bottom. Steel posts carry it, standing on the bottom edge.
void LoopTube(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "entry", "exit"}, "looptube");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#e0342a"));
  const double entry = s.Number("entry", 64), exit = s.Number("exit", 106), thick = 30;
  const QPointF centre(110, 90);
  const double radius = 50;
  p.save();
  OntoPlan(p, box, {200, 170});
  for (const double x : {24.0, 88.0, 132.0}) Post(p, x, x < 50 ? entry : 150, 170);
  // the loop, then the bend coming into its left side over it, then the way out at its foot
  QPainterPath loop;
  loop.addEllipse(centre, radius, radius);
  Tube(p, loop, thick, colour);
  const double bendFrom = 14, across = centre.x() - radius - bendFrom, down = centre.y() - entry / 2;
  QPainterPath bend(QPointF(bendFrom, entry / 2));
  bend.arcTo(QRectF(bendFrom - across, entry / 2, 2 * across, 2 * down), 90, -90);
  Tube(p, bend, thick, colour);
  QPainterPath out(QPointF(centre.x(), centre.y() + radius));
  out.lineTo(176, centre.y() + radius);
  Tube(p, out, thick, colour);
  Mouth(p, QPointF(16, entry / 2), thick, 0, 0, entry, colour);
  Mouth(p, QPointF(174, centre.y() + radius), thick, 200, exit, 170, colour);
  p.restore();
}

// A roller-coaster car facing right filling the box (drawn on a 110 x 60 plan, scaled to it):
// a rounded car in `colour` with a stripe in `trim` and a pointed nose at the right, its wheels
// on the bottom edge, and two riders cheering with their arms up (`faces`: two emoji). The
// picture's top row and left column stay black.
void CoasterCar(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "trim", "faces", "skin"}, "coastercar");
  const QRectF box = Box(s, size);
  const QColor paint = Colour(s.Text("colour", "#e52626")), trim = Colour(s.Text("trim", "#ffd21a"));
  const QColor skin = Colour(s.Text("skin", "#f6c08a"));
  QStringList faces = s.Text("faces", "😆,😄").split(',');
  p.save();
  OntoPlan(p, box, {110, 60});
  // the riders behind the car's side: arms up, then their heads
  const double seats[] = {34, 70};
  for (const QPen& arms : {QPen(skin.darker(140), 4.2, Qt::SolidLine, Qt::RoundCap), QPen(skin, 3, Qt::SolidLine, Qt::RoundCap)}) {
    p.setPen(arms);  // an outline, then the arms over it
    for (const double x : seats) {
      p.drawLine(QPointF(x - 7, 26), QPointF(x - 12, 5));
      p.drawLine(QPointF(x + 7, 26), QPointF(x + 12, 5));
    }
  }
  p.restore();
  for (int i = 0; i < 2; ++i) {
    Params face;
    face.positional << faces[i % faces.size()].trimmed();
    const QPointF at(box.left() + seats[i] * box.width() / 110, box.top() + 18 * box.height() / 60);
    face.named = {{"size", QString::number(18 * box.height() / 60)},
                  {"x", QString::number(at.x())},
                  {"y", QString::number(at.y())}};
    Emoji(p, face, size);
  }
  p.save();
  OntoPlan(p, box, {110, 60});
  QPainterPath body(QPointF(5, 24));
  body.lineTo(86, 24);
  body.quadTo(100, 24, 107, 40);
  body.quadTo(108, 50, 98, 51);
  body.lineTo(9, 51);
  body.quadTo(4, 51, 4, 45);
  body.closeSubpath();
  p.setPen(QPen(paint.darker(250), 1.3));
  p.setBrush(Shaded(paint, QRectF(4, 24, 104, 27), 140, 170));
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(trim);
  p.drawRect(QRectF(6, 33, 92, 4));
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawRoundedRect(QRectF(10, 26, 70, 2.5), 1.2, 1.2);
  for (const double x : {24.0, 86.0}) {
    QRadialGradient wheel(QPointF(x - 2, 52), 8);
    wheel.setColorAt(0, QColor("#d9dee4"));
    wheel.setColorAt(1, QColor("#6a7079"));
    p.setPen(QPen(QColor("#7a808a"), 1));
    p.setBrush(wheel);
    p.drawEllipse(QPointF(x, 53.5), 6.5, 6.5);
  }
  p.restore();
}

}  // namespace

RoutineTable RollerCoasterRoutines() {
  return {
      {"looptube", LoopTube},
      {"coastercar", CoasterCar},
  };
}

}  // namespace media
