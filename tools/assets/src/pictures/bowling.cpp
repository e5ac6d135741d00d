// The bowling activity's pictures: the ball with its finger holes and the triangle of pins that
// topples when the ball strikes it.
#include <array>
#include <numbers>
#include <vector>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// A bowling ball filling the largest circle of the box, lit from the upper left: `colour` with
// a bright glint, and three finger holes (the thumb hole and two finger holes) on its upper
// right, turned `turn` degrees clockwise about its middle as the ball rolls.
void BowlingBall(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "turn"}, "bowlingball");
  const QRectF box = Box(s, size);
  const double r = std::min(box.width(), box.height()) / 2;
  const QPointF centre = box.center();
  const QRectF ball(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  const QColor colour = Colour(s.Text("colour", "#1f7bff"));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Shine(ball, colour));
  p.drawEllipse(ball);
  // the holes, each a dark well with a lit lower lip; the turn moves them round the ball
  struct Hole {
    double angle, out, radius;  // from twelve o'clock, clockwise; out and radius in ball radii
  };
  const Hole holes[] = {{28, 0.42, 0.13}, {62, 0.5, 0.11}, {92, 0.44, 0.11}};
  const double turn = s.Number("turn", 0);
  for (const Hole& hole : holes) {
    const double a = (hole.angle + turn) * std::numbers::pi / 180;
    const QPointF at = centre + QPointF(std::sin(a), -std::cos(a)) * (hole.out * r);
    const double hr = hole.radius * r;
    p.setBrush(colour.lighter(135));
    p.drawEllipse(at + QPointF(0, hr * 0.18), hr * 1.08, hr * 1.08);
    QRadialGradient well(at - QPointF(0, hr * 0.25), hr);
    well.setColorAt(0, QColor("#02030a"));
    well.setColorAt(1, colour.darker(300));
    p.setBrush(well);
    p.drawEllipse(at, hr, hr);
  }
  // the glint of the light on the polished shell
  QRadialGradient glint(centre + QPointF(-r * 0.4, -r * 0.45), r * 0.3);
  glint.setColorAt(0, QColor(255, 255, 255, 235));
  glint.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(glint);
  p.drawEllipse(ball);
  p.restore();
}

// The outline of a bowling pin standing on (0, 0), `tall` high: a narrow foot, a round belly
// at 0.3 of its height (the widest part, `tall` * 0.34 across), a slim neck and a round head.
QPainterPath PinOutline(double tall) {
  // radius by height, both in pin heights, smoothed between these points (Catmull-Rom)
  static const std::array<QPointF, 8> profile{{{0, 0.085},
                                               {0.12, 0.145},
                                               {0.3, 0.17},
                                               {0.47, 0.135},
                                               {0.62, 0.065},
                                               {0.7, 0.07},
                                               {0.8, 0.094},
                                               {0.905, 0.095}}};
  const auto radiusAt = [](double h) {
    size_t k = 0;
    while (k + 2 < profile.size() && profile[k + 1].x() < h) ++k;
    const QPointF p0 = profile[k == 0 ? 0 : k - 1], p1 = profile[k], p2 = profile[k + 1];
    const QPointF p3 = profile[std::min(k + 2, profile.size() - 1)];
    const double t = std::clamp((h - p1.x()) / (p2.x() - p1.x()), 0.0, 1.0);
    return 0.5 * (2 * p1.y() + (-p0.y() + p2.y()) * t + (2 * p0.y() - 5 * p1.y() + 4 * p2.y() - p3.y()) * t * t +
                  (-p0.y() + 3 * p1.y() - 3 * p2.y() + p3.y()) * t * t * t);
  };
  const int steps = 48;
  const double top = profile.back().x();
  QPainterPath body;
  body.moveTo(-radiusAt(0) * tall, 0);
  for (int k = 1; k <= steps; ++k) {
    const double h = top * k / steps;
    body.lineTo(-radiusAt(h) * tall, -h * tall);
  }
  for (int k = steps; k >= 0; --k) {
    const double h = top * k / steps;
    body.lineTo(radiusAt(h) * tall, -h * tall);
  }
  body.closeSubpath();
  QPainterPath head;
  const double headRadius = profile.back().y() * tall;
  head.addEllipse(QPointF(0, -top * tall), headRadius, headRadius);
  return body.united(head);
}

// One pin drawn at its place: white with a grey outline and two red bands round its neck,
// tipped over `tilt` degrees clockwise about the right edge of its foot and seen `length` as
// long as it is (a pin falling away from the eye looks shorter), and never sunk below `floor`.
void DrawPin(QPainter& p, QPointF foot, double tall, double tilt, double length, double floor) {
  const QPainterPath outline = PinOutline(tall);
  const double footRadius = outline.boundingRect().width() * 0.25;
  QTransform place;
  place.translate(foot.x() + footRadius, foot.y());
  place.rotate(tilt);
  place.scale(1, length);
  place.translate(-footRadius, 0);
  const double sunk = place.map(outline).boundingRect().bottom() - floor;
  QTransform lifted = place * QTransform::fromTranslate(0, -std::max(0.0, sunk));
  p.save();
  p.setTransform(lifted, true);
  QPen edge(QColor("#5a6478"), 1.3);
  edge.setCosmetic(true);  // as thick however the pin is foreshortened
  p.setPen(edge);
  const double halfWidth = outline.boundingRect().width() / 2;
  p.setBrush(Rod(-halfWidth, halfWidth, QColor("#fbfbf8")));
  p.drawPath(outline);
  p.setClipPath(outline);
  p.setPen(Qt::NoPen);
  p.setBrush(Rod(-halfWidth, halfWidth, QColor("#e3202a")));
  p.drawRect(QRectF(-halfWidth, -tall * 0.64, 2 * halfWidth, tall * 0.035));
  p.drawRect(QRectF(-halfWidth, -tall * 0.70, 2 * halfWidth, tall * 0.035));
  p.restore();
}

// Ten bowling pins in their triangle, seen from the side of the lane the ball comes along and a
// little from above: the head pin nearest the ball, its belly touching the box's left edge `hit`
// px above the bottom edge, where the ball's middle strikes it; the rows behind it stand
// `pitch` px further right, and the pins of a row further from the eye a little higher and to
// the right, the nearest on the bottom edge. `fall` knocks them over to the right: 0 all stand,
// 1 all lie on the lane, the head pin going first and the back row last.
void Pins(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "tall", "pitch", "hit", "fall"}, "pins");
  const QRectF box = Box(s, size);
  const double tall = s.Number("tall", box.height() * 0.8), pitch = s.Number("pitch", tall * 0.24);
  const double hit = s.Number("hit", tall * 0.4), fall = std::clamp(s.Number("fall", 0), 0.0, 1.0);
  const double belly = 0.3 * tall, bellyRadius = 0.17 * tall;
  // a step across the lane moves a pin this far up (so that the head pin, in the middle of the
  // lane, meets the ball where asked) and this far right
  const double rise = (hit - belly) / 1.5, skew = rise * 2;
  struct Pin {
    int row;
    double across;  // -1.5 nearest the eye to 1.5 furthest
    double tilt;    // where it ends, degrees clockwise
    double length;  // how long it looks lying there
    double slide;   // how far right it is knocked, in pitches
  };
  const Pin pins[] = {
      {0, 0, 88, 1.0, 0.1},       {1, -0.5, 96, 0.8, 0.3},    {1, 0.5, 78, 0.62, 0.15},
      {2, -1, 102, 0.55, 0.25},   {2, 0, 84, 0.45, 0.35},     {2, 1, 70, 0.42, 0.1},
      {3, -1.5, 108, 0.36, 0.2},  {3, -0.5, 90, 0.32, 0.3},   {3, 0.5, 76, 0.34, 0.25},
      {3, 1.5, 64, 0.4, 0.1},
  };
  std::vector<const Pin*> order;
  for (const Pin& pin : pins) order.push_back(&pin);
  // the furthest first, so that the nearer pins are drawn over them
  std::stable_sort(order.begin(), order.end(), [](const Pin* a, const Pin* b) { return a->across > b->across; });
  for (const Pin* pin : order) {
    const double start = 0.12 * pin->row + 0.03 * (pin->across + 1.5);
    const double t = std::clamp((fall - start) / (1 - start), 0.0, 1.0);
    const double eased = t * t * (3 - 2 * t);
    const double floor = box.bottom() - (pin->across + 1.5) * rise;
    const QPointF foot(box.left() + bellyRadius + pin->row * pitch + pin->across * skew + pin->slide * pitch * eased,
                       floor);
    DrawPin(p, foot, tall, pin->tilt * eased, 1 - (1 - pin->length) * eased, floor);
  }
}

}  // namespace

RoutineTable BowlingRoutines() {
  return {
      {"bowlingball", BowlingBall},
      {"pins", Pins},
  };
}

}  // namespace media
