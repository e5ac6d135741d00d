// The shooting gallery's pictures: the hanging targets, the pop gun and its cork.
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// The gallery's targets are flat painted tin plates, all in one style: a round plate with a red
// and white rim, a cream face and a motif painted in flat colours with a dark ink line, hung on
// a brass rod from a bracket at the top middle of the picture, so that the plate's foot, where
// the cork strikes, is the middle of the picture's bottom edge.
const QColor Ink("#1c1410");

QPen InkLine(double radius) { return QPen(Ink, std::max(1.5, radius * 0.035), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A smiling face: a yellow disc, two eyes and a wide smile.
void PaintSmiley(QPainter& p, QPointF c, double r) {
  p.setPen(InkLine(r));
  p.setBrush(QColor("#ffd21a"));
  p.drawEllipse(c, r, r);
  p.setBrush(Ink);
  p.setPen(Qt::NoPen);
  for (const double side : {-1.0, 1.0}) p.drawEllipse(c + QPointF(side * r * 0.34, -r * 0.28), r * 0.11, r * 0.19);
  p.setPen(QPen(Ink, std::max(2.0, r * 0.1), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath smile(c + QPointF(-r * 0.56, r * 0.12));
  smile.quadTo(c + QPointF(0, r * 0.86), c + QPointF(r * 0.56, r * 0.12));
  p.drawPath(smile);
}

// A pinwheel of four flat sails in red, yellow, blue and green, turned `turn` degrees
// clockwise round its brass pin.
void PaintPinwheel(QPainter& p, QPointF c, double r, double turn) {
  const QColor sails[] = {QColor("#e8202a"), QColor("#ffd21a"), QColor("#2f7dff"), QColor("#2fbf3a")};
  const auto at = [&](double degrees, double reach) {
    const double a = (degrees + turn - 90) * std::numbers::pi / 180;
    return c + QPointF(reach * std::cos(a), reach * std::sin(a));
  };
  p.setPen(InkLine(r));
  for (int i = 0; i < 4; ++i) {
    const double a = i * 90.0;
    QPainterPath sail(c);
    sail.lineTo(at(a, r));
    sail.quadTo(at(a + 50, r * 1.02), at(a + 80, r * 0.52));
    sail.closeSubpath();
    p.setBrush(sails[i]);
    p.drawPath(sail);
    QPainterPath fold(c);  // the flap folded back to the pin, a lighter shade of the sail
    fold.lineTo(at(a + 80, r * 0.52));
    fold.lineTo(at(a + 28, r * 0.5));
    fold.closeSubpath();
    p.setBrush(sails[i].lighter(140));
    p.drawPath(fold);
  }
  p.setBrush(QColor("#f2c14e"));
  p.drawEllipse(c, r * 0.1, r * 0.1);
}

// A yellow duck swimming to the left: body, head, orange beak, eye and wing.
void PaintDuck(QPainter& p, QPointF c, double r) {
  p.setPen(InkLine(r));
  QPainterPath body(c + QPointF(-r * 0.62, r * 0.18));
  body.cubicTo(c + QPointF(-r * 0.6, r * 0.72), c + QPointF(r * 0.6, r * 0.72), c + QPointF(r * 0.78, r * 0.12));
  body.quadTo(c + QPointF(r * 0.86, -r * 0.3), c + QPointF(r * 0.7, -r * 0.22));  // the tail turned up
  body.quadTo(c + QPointF(r * 0.3, r * 0.02), c + QPointF(-r * 0.1, 0));
  body.closeSubpath();
  p.setBrush(QColor("#ffd21a"));
  p.drawPath(body);
  QPainterPath beak(c + QPointF(-r * 0.5, -r * 0.34));
  beak.quadTo(c + QPointF(-r * 0.86, -r * 0.36), c + QPointF(-r * 0.9, -r * 0.22));
  beak.quadTo(c + QPointF(-r * 0.7, -r * 0.14), c + QPointF(-r * 0.46, -r * 0.18));
  beak.closeSubpath();
  p.setBrush(QColor("#ff8a1a"));
  p.drawPath(beak);
  p.setBrush(QColor("#ffd21a"));
  p.drawEllipse(c + QPointF(-r * 0.26, -r * 0.32), r * 0.3, r * 0.28);
  p.setBrush(Ink);
  p.drawEllipse(c + QPointF(-r * 0.34, -r * 0.38), r * 0.06, r * 0.07);
  p.setBrush(QColor("#f0b000"));
  QPainterPath wing(c + QPointF(-r * 0.05, r * 0.16));
  wing.quadTo(c + QPointF(r * 0.3, r * 0.5), c + QPointF(r * 0.56, r * 0.14));
  wing.quadTo(c + QPointF(r * 0.24, r * 0.06), c + QPointF(-r * 0.05, r * 0.16));
  p.drawPath(wing);
}

// A target hanging from the top middle of the picture: `motif` (smiley, pinwheel or duck)
// painted on the round plate of `radius` whose foot is the middle of the bottom edge; `turn`
// turns a pinwheel round its pin. The rod and its bracket stay within `rod` px of the middle,
// so that the picture's top corners stay black.
void Target(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"motif", "radius", "turn"}, "target");
  const double w = size.width(), h = size.height(), radius = s.Number("radius", std::min(w, h) * 0.42);
  const QPointF c(w / 2, h - radius);
  const QString motif = s.Text("motif", "smiley");
  p.save();
  p.setPen(QPen(QColor("#a0101c"), std::max(1.5, radius * 0.035)));  // a lit rim, where the cork strikes
  p.setBrush(QColor("#e8202a"));
  p.drawEllipse(c, radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#fff6e8"));
  p.drawEllipse(c, radius * 0.86, radius * 0.86);
  p.setBrush(QColor("#e8202a"));
  p.drawEllipse(c, radius * 0.8, radius * 0.8);
  p.setBrush(QColor("#fff3d6"));
  p.drawEllipse(c, radius * 0.74, radius * 0.74);
  if (motif == "smiley") {
    PaintSmiley(p, c, radius * 0.62);
  } else if (motif == "pinwheel") {
    PaintPinwheel(p, c, radius * 0.7, s.Number("turn", 0));
  } else if (motif == "duck") {
    PaintDuck(p, c, radius * 0.7);
  } else {
    throw MediaError("target: motif must be smiley, pinwheel or duck");
  }
  p.restore();
}

// The target's brass rod from a bracket at the top middle down to `y`, where it holds the plate.
void Hanger(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"y"}, "hanger");
  const double middle = size.width() / 2.0, bottom = s.Number("y", size.height() / 4.0), rod = 6;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Rod(middle - rod / 2, middle + rod / 2, QColor("#d9a441")));
  p.drawRect(QRectF(middle - rod / 2, 0, rod, bottom));
  p.setBrush(Rod(middle - 9, middle + 9, QColor("#8a8e9a")));
  p.drawRoundedRect(QRectF(middle - 9, 0, 18, 6), 2, 2);
  p.setBrush(Rod(middle - 6, middle + 6, QColor("#f2c14e")));
  p.drawRoundedRect(QRectF(middle - 6, bottom - 6, 12, 9), 2, 2);
  p.restore();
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
  const QPen outline(Ink, std::max(1.0, h * 0.012));  // the drawing's ink line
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

// The popgun's cork flying up, filling the box: a tapered plug, its wide top face on the box's
// top edge, where it meets the target, speckled like cork, a string tied round its waist.
void Cork(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h"}, "cork");
  const QRectF box = Box(s, size);
  const double w = box.width(), h = box.height(), middle = box.center().x(), face = h * 0.14;
  const QColor cork("#c8955a");
  p.save();
  p.setPen(Qt::NoPen);
  QPainterPath plug(QPointF(box.left(), box.top() + face / 2));
  plug.lineTo(QPointF(box.right(), box.top() + face / 2));
  plug.lineTo(QPointF(middle + w * 0.38, box.bottom() - face / 2));
  plug.quadTo(QPointF(middle, box.bottom() + face / 2), QPointF(middle - w * 0.38, box.bottom() - face / 2));
  plug.closeSubpath();
  p.setBrush(Rod(box.left(), box.right(), cork));
  p.drawPath(plug);
  p.save();
  p.setClipPath(plug);
  Dice dice(4);
  p.setBrush(cork.darker(160));
  for (int speck = 0; speck < 18; ++speck)
    p.drawEllipse(QPointF(dice.Range(box.left(), box.right()), dice.Range(box.top() + face, box.bottom())), 0.9, 0.7);
  p.restore();
  p.setBrush(QColor("#e2c08a"));
  p.drawEllipse(QRectF(box.left(), box.top(), w, face));
  p.setBrush(QColor("#fff6e8"));
  p.drawRect(QRectF(middle - w * 0.45, box.top() + h * 0.56, w * 0.9, std::max(1.5, h * 0.06)));
  p.restore();
}

}  // namespace

RoutineTable ShootingGalleryRoutines() {
  return {
      {"target", Target},
      {"hanger", Hanger},
      {"popgun", Popgun},
      {"cork", Cork},
  };
}

}  // namespace media
