// The clown activity's pictures: the clown whose head is a balloon, the water pistols and the
// jet of water.
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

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

// The mouth wide open at the picture's left edge, where the jet goes in: red rubber lips round a
// dark opening `open` px tall that runs `deep` px either side of the mouth's middle `centre`
// (past the left edge), kept so dark that the jet's rounded end and its edge rows, which end
// inside it, leave no mark on the face.
void OpenMouth(QPainter& p, QPointF centre, double deep, double open) {
  const double lip = open * 0.42;
  const QRectF hole(centre.x() - deep, centre.y() - open / 2, 2 * deep, open);
  const QRectF lips = hole.adjusted(-lip, -lip, lip, lip);
  QLinearGradient rubber(lips.topLeft(), lips.bottomLeft());
  rubber.setColorAt(0.0, QColor("#ff6a78"));
  rubber.setColorAt(0.35, QColor("#e8202e"));
  rubber.setColorAt(1.0, QColor("#a80c1c"));
  p.setBrush(rubber);
  p.drawRoundedRect(lips, lips.height() / 2, lips.height() / 2);
  QRadialGradient inside(QPointF(centre.x() + deep * 0.4, centre.y() + open * 0.15), deep);
  inside.setColorAt(0.0, QColor("#160204"));
  inside.setColorAt(1.0, QColor("#040001"));
  p.setBrush(inside);
  p.drawRoundedRect(hole, open / 2, open / 2);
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
  QPainterPath smile(mouth + QPointF(rx * 0.6, ry * 0.15));
  smile.quadTo(mouth + QPointF(rx * 0.95, ry * 0.3), mouth + QPointF(rx * 1.15, -ry * 0.05));
  p.setPen(QPen(QColor("#d8142a"), std::max(2.0, ry * 0.07), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);
  p.setPen(Qt::NoPen);
  // the eyes, wider as the balloon swells
  const double wide = 1 + 0.3 * swell;
  ClownEye(p, c + QPointF(-rx * 0.16, -ry * 0.36), ry * 0.1 * wide, ry * 0.17 * wide, ry * (0.05 + 0.1 * swell));
  ClownEye(p, c + QPointF(rx * 0.2, -ry * 0.38), ry * 0.12 * wide, ry * 0.18 * wide, ry * (0.05 + 0.1 * swell));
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
  const QPointF mouth(s.Number("x", w * 0.1), s.Number("y", h * 0.63));
  const double swell = std::clamp(s.Number("swell", 0), 0.0, 1.0);
  const bool burst = s.Number("burst", 0) != 0;
  const QColor colour = Colour(s.Text("colour", "#9b3fd6"));
  const QColor hair = Colour(s.Text("hair", "#ff8a1a")), hat = Colour(s.Text("hat", "#2f9bff"));
  // the balloon grows round its middle, up and to the right of the mouth, which stays put
  const double ry = h * (0.3 + 0.075 * swell), rx = ry * (1.02 + 0.08 * swell);
  const QRectF head(mouth.x() - w * 0.035, mouth.y() - h * 0.125 - ry, 2 * rx, 2 * ry);
  const QPointF ruff(mouth.x() + w * 0.32, h - h * 0.13);
  const double mouthDeep = w * 0.18, mouthOpen = h * 0.17;
  p.save();
  p.setPen(Qt::NoPen);
  Ruff(p, ruff, w * 0.32, h * 0.27, hat);
  if (burst) {
    PoppedBalloon(p, QRectF(mouth.x() + w * 0.1, h * 0.12, w * 0.78, h * 0.56), ruff.y() - h * 0.1, colour);
    Dice dice(3);  // the rubber torn off round the lips, which are left where they were
    const QPainterPath scrap = Shred(mouth + QPointF(w * 0.2, -h * 0.08), h * 0.13, dice);
    p.setBrush(Shine(scrap.boundingRect(), colour));
    p.drawPath(scrap);
    OpenMouth(p, mouth, mouthDeep, mouthOpen);
    ClownHat(p, ruff + QPointF(w * 0.22, -h * 0.1), 70, w * 0.2, h * 0.24, hat);
    ClownNose(p, ruff + QPointF(-w * 0.1, -h * 0.1), w * 0.065);
  } else {
    ClownHair(p, head, hair);
    BalloonFace(p, head, mouth, swell, colour);
    ClownNose(p, mouth + QPointF(w * 0.08, -h * 0.26), w * (0.062 + 0.008 * swell));
    OpenMouth(p, mouth, mouthDeep, mouthOpen);
    const double a = (58 - 13 * swell) * std::numbers::pi / 180;
    const QPointF base = head.center() + QPointF(rx * std::cos(a), -ry * std::sin(a));
    ClownHat(p, base, 35 + 13 * swell, w * 0.19, h * 0.22, hat);
  }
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
  const QRectF nozzle(at(0.88, my - bore * 0.7), at(1.0, my + bore * 0.7));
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

}  // namespace

RoutineTable ClownRoutines() {
  return {
      {"jet", Jet},
      {"clownhead", ClownHead},
      {"watergun", WaterGun},
  };
}

}  // namespace media
