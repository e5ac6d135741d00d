// The ice cream activity's pictures: the cone, the soft-serve swirl and the machine.
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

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

}  // namespace

RoutineTable IceCreamRoutines() {
  return {
      {"cone", Cone},
      {"swirl", Swirl},
      {"dispenser", Dispenser},
  };
}

}  // namespace media
