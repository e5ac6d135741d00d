// The ray guns' pictures: the toy ray gun, its laser bolt, the rocket on its pad or blasting
// off, and a planet's explosion frame by frame.
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// A chunky toy ray gun pointing right, filling the box (drawn on a 150 x 100 plan): a round
// body in `colour` with a glass dome, a grip below, a barrel of chrome rings and, at the
// right edge, a muzzle glowing in `glow`, centred `muzzle` px below the box's top and
// `bore` px tall. The top row and the left column stay black.
void RayGun(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "glow", "muzzle", "bore"}, "raygun");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#e5323f")), glow = Colour(s.Text("glow", "#5cff5c"));
  const QColor chrome("#d6dde4"), trim("#ffc83a");
  const double my = s.Number("muzzle", 40) * 100 / box.height(), bore = s.Number("bore", 30) * 100 / box.height();
  p.save();
  OntoPlan(p, box, {150, 100});
  const QPen edge(QColor(20, 10, 10), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(edge);
  // the grip, raked back under the body, with finger ridges and a trigger
  QPainterPath grip(QPointF(34, my + 10));
  grip.lineTo(62, my + 10);
  grip.lineTo(52, 95);
  grip.quadTo(40, 99, 22, 95);
  grip.closeSubpath();
  p.setBrush(Shaded(colour.darker(130), grip.boundingRect(), 130, 170));
  p.drawPath(grip);
  p.setPen(QPen(colour.darker(200), 2, Qt::SolidLine, Qt::RoundCap));
  for (double y = my + 22; y < 90; y += 9) p.drawLine(QPointF(31 + (y - my) * 0.1, y), QPointF(52 - (y - my) * 0.12, y));
  p.setPen(edge);
  QPainterPath trigger(QPointF(66, my + 10));
  trigger.quadTo(70, my + 24, 62, my + 28);
  trigger.lineTo(60, my + 24);
  trigger.quadTo(64, my + 20, 61, my + 10);
  p.setBrush(trim);
  p.drawPath(trigger);
  // the barrel: chrome rings stepping down to the muzzle
  const double rings[][3] = {{92, 104, 1.0}, {104, 116, 0.86}, {116, 128, 0.74}, {128, 138, 0.62}};
  for (const auto& ring : rings) {
    const double half = bore * 0.5 + 10 * ring[2];
    const QRectF r(ring[0], my - half, ring[1] - ring[0], 2 * half);
    p.setBrush(Shaded(chrome, r, 115, 190));
    p.drawRoundedRect(r, 3, 3);
  }
  // the body: a rounded capsule with a trim band, a fin on its back and a glass dome on top
  const QRectF body(6, my - 24, 92, 40);
  QPainterPath fin(QPointF(10, my - 10));
  fin.lineTo(3, my - 34);
  fin.quadTo(14, my - 30, 30, my - 18);
  p.setBrush(Shaded(trim, fin.boundingRect()));
  p.drawPath(fin);
  const QRectF dome(40, my - 38, 34, 26);
  p.setBrush(Shine(dome, QColor("#8fd8ff")));
  p.drawChord(dome, 0, 180 * 16);
  p.setBrush(QColor(255, 255, 255, 180));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(47, my - 33, 9, 6));
  p.setPen(edge);
  p.setBrush(Shine(body, colour));
  p.drawRoundedRect(body, 20, 20);
  p.setBrush(Shaded(trim, QRectF(6, my - 7, 92, 6)));
  p.drawRect(QRectF(24, my - 7, 64, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawRoundedRect(QRectF(22, my - 20, 54, 5), 2.5, 2.5);
  for (const double x : {30.0, 44.0, 58.0}) {
    p.setBrush(QColor("#ffe66a"));
    p.drawEllipse(QPointF(x, my + 8), 2.6, 2.6);
  }
  // the muzzle: a glowing emitter filling the bore's rows to the right edge
  Halo(p, QPointF(146, my), 10, bore * 0.62, glow);
  const QRectF emitter(137, my - bore / 2, 13, bore);
  QLinearGradient light(emitter.topLeft(), emitter.topRight());
  light.setColorAt(0, glow.darker(150));
  light.setColorAt(0.5, glow);
  light.setColorAt(1, QColor(235, 255, 235));
  p.setBrush(light);
  p.drawRoundedRect(emitter, 3, 3);
  p.restore();
}

// A laser bolt at the right end of the box: a glowing streak `length` px long in `colour`
// with a white-hot core, its nose on the right edge, centred on the box's middle row.
void LaserBolt(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "length"}, "laserbolt");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#3cff3c"));
  const double length = std::min(box.width(), s.Number("length", box.width() * 0.6));
  const double my = box.center().y(), half = box.height() / 2;
  p.save();
  p.setPen(Qt::NoPen);
  QColor haze = colour;
  haze.setAlpha(110);
  Halo(p, QPointF(box.right() - length * 0.4, my), length * 0.62, half, haze);
  const auto streak = [&](double tall, double reach) {
    QPainterPath path(QPointF(box.right() - length * reach, my));
    path.quadTo(box.right() - length * 0.3, my - tall, box.right() - tall * 0.6, my - tall);
    path.quadTo(box.right() + tall * 0.6, my, box.right() - tall * 0.6, my + tall);
    path.quadTo(box.right() - length * 0.3, my + tall, box.right() - length * reach, my);
    return path;
  };
  QLinearGradient tail(QPointF(box.right() - length, my), QPointF(box.right(), my));
  QColor faded = colour;
  faded.setAlpha(0);
  tail.setColorAt(0, faded);
  tail.setColorAt(0.5, colour);
  tail.setColorAt(1, colour.lighter(130));
  p.setBrush(tail);
  p.drawPath(streak(half * 0.62, 1.0));
  p.setBrush(QColor(240, 255, 240));
  p.drawPath(streak(half * 0.26, 0.7));
  p.restore();
}

// A cartoon rocket with its nose at the right edge, filling the box (drawn on a 170 x 80 plan):
// a white fuselage with a nose cone, fins and a band in `colour` and a porthole, the left
// quarter kept for its flames. pad=1 stands it on a launch pad; blast=1 fires its engine:
// flames and smoke out of its tail instead.
void Rocket(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "pad", "blast", "seed"}, "rocket");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#e5323f")), hull("#eef2f6");
  const bool pad = s.Number("pad", 0) != 0, blast = s.Number("blast", 0) != 0;
  const double my = 34, r = 17;
  p.save();
  OntoPlan(p, box, {170, 80});
  const QPen edge(QColor(25, 25, 35), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (blast) {
    Dice dice(s.Number("seed", 1));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {  // smoke billowing behind and below the tail
      const QPointF at(dice.Range(2, 30), my + dice.Range(-8, 30));
      const double grey = dice.Range(120, 200);
      p.setBrush(QColor(int(grey), int(grey), int(grey + 8), 200));
      p.drawPath(Blob(at, dice.Range(6, 11), dice));
    }
    const auto flame = [&](double reach, double tall, QColor c) {
      QPainterPath f(QPointF(44, my - tall));
      f.cubicTo(34, my - tall, 44 - reach * 0.7, my - tall * 0.4, 44 - reach, my);
      f.cubicTo(44 - reach * 0.7, my + tall * 0.4, 34, my + tall, 44, my + tall);
      f.closeSubpath();
      p.setBrush(c);
      p.drawPath(f);
    };
    Halo(p, QPointF(30, my), 30, 22, QColor(255, 150, 30, 140));
    flame(42, 14, QColor("#ff5a1a"));
    flame(32, 10, QColor("#ffb21a"));
    flame(18, 6, QColor("#fff6c8"));
  }
  if (pad) {  // a steel pad on two trestles under the fuselage
    p.setPen(edge);
    p.setBrush(Shaded(QColor("#8a96a3"), QRectF(30, 71, 130, 8)));
    p.drawRoundedRect(QRectF(30, 71, 130, 8), 2, 2);
    for (const double x : {66.0, 124.0}) {
      QPainterPath trestle(QPointF(x - 9, 71));
      trestle.lineTo(x - 4, my + r - 2);
      trestle.lineTo(x + 4, my + r - 2);
      trestle.lineTo(x + 9, 71);
      trestle.closeSubpath();
      p.setBrush(Shaded(QColor("#ffc83a"), trestle.boundingRect()));
      p.drawPath(trestle);
    }
    p.setPen(QPen(QColor("#ffe66a"), 2));
    for (double x = 36; x < 158; x += 12) p.drawLine(QPointF(x, 73), QPointF(x + 6, 77));
  }
  p.setPen(edge);
  // the fins: one above, one below, one seen edge on
  for (const double side : {-1.0, 1.0}) {
    QPainterPath fin(QPointF(84, my + side * (r - 3)));
    fin.lineTo(52, my + side * (r + 15));
    fin.quadTo(44, my + side * (r + 16), 44, my + side * (r + 10));
    fin.lineTo(54, my + side * (r - 3));
    fin.closeSubpath();
    p.setBrush(Shaded(colour, fin.boundingRect()));
    p.drawPath(fin);
  }
  // the engine bell at the tail
  QPainterPath bell(QPointF(54, my - 10));
  bell.lineTo(44, my - 13);
  bell.lineTo(44, my + 13);
  bell.lineTo(54, my + 10);
  bell.closeSubpath();
  p.setBrush(Shaded(QColor("#7d8792"), bell.boundingRect(), 110, 170));
  p.drawPath(bell);
  // the fuselage and its nose cone, reaching the right edge
  QPainterPath hullPath(QPointF(52, my - r));
  hullPath.lineTo(128, my - r);
  hullPath.cubicTo(150, my - r, 163, my - 6, 169.5, my);
  hullPath.cubicTo(163, my + 6, 150, my + r, 128, my + r);
  hullPath.lineTo(52, my + r);
  hullPath.quadTo(48, my, 52, my - r);
  p.setBrush(Shaded(hull, hullPath.boundingRect(), 105, 165));
  p.drawPath(hullPath);
  QPainterPath nose;
  nose.addRect(QRectF(132, my - r - 1, 40, 2 * r + 2));
  p.setBrush(Shaded(colour, hullPath.boundingRect(), 120, 160));
  p.drawPath(hullPath.intersected(nose));
  p.drawRect(QRectF(62, my - r, 8, 2 * r));  // the band
  p.drawLine(QPointF(52, my), QPointF(60, my));
  // the porthole
  const QPointF window(104, my - 1);
  p.setBrush(Shaded(QColor("#c9d0d8"), QRectF(window.x() - 11, window.y() - 11, 22, 22)));
  p.drawEllipse(window, 11, 11);
  p.setBrush(Shine(QRectF(window.x() - 8, window.y() - 8, 16, 16), QColor("#2f8bff")));
  p.drawEllipse(window, 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(window.x() - 3, window.y() - 3), 2.6, 2);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawRoundedRect(QRectF(74, my - r + 4, 50, 3.5), 1.7, 1.7);
  p.restore();
}

// The wedge of the disc of `radius` round `centre` from `from` degrees, `span` degrees wide.
QPainterPath Wedge(QPointF centre, double radius, double from, double span) {
  QPainterPath wedge(centre);
  wedge.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), from, span);
  wedge.closeSubpath();
  return wedge;
}

// A jagged crack from near `centre` out to `reach`, heading `degrees`.
QPainterPath Crack(QPointF centre, double reach, double degrees, Dice& dice) {
  QPainterPath crack(centre);
  const double a = degrees * std::numbers::pi / 180;
  for (int k = 1; k <= 5; ++k) {
    const double along = reach * k / 5, aside = dice.Range(-0.16, 0.16) * reach;
    crack.lineTo(centre + QPointF(along * std::cos(a) - aside * std::sin(a), along * std::sin(a) + aside * std::cos(a)));
  }
  return crack;
}

// A spiky fireball of `radius` round `centre`, as a comic burst: white-hot at its heart,
// yellow, orange, then red at its spikes; `heat` below 1 cools it towards smoky red.
void Fireball(QPainter& p, QPointF centre, double radius, double heat, Dice& dice) {
  const int spikes = 13;
  QPainterPath burst;
  for (int i = 0; i < 2 * spikes; ++i) {
    const double a = 2 * std::numbers::pi * (i + dice.Range(-0.2, 0.2)) / (2 * spikes);
    const double reach = i % 2 == 0 ? radius * dice.Range(0.85, 1.0) : radius * dice.Range(0.5, 0.62);
    const QPointF at = centre + QPointF(reach * std::cos(a), reach * std::sin(a));
    if (i == 0) burst.moveTo(at);
    else burst.lineTo(at);
  }
  burst.closeSubpath();
  const auto mix = [heat](QColor hot, QColor cool) {
    return QColor::fromRgbF(float(cool.redF() + (hot.redF() - cool.redF()) * heat),
                            float(cool.greenF() + (hot.greenF() - cool.greenF()) * heat),
                            float(cool.blueF() + (hot.blueF() - cool.blueF()) * heat));
  };
  QRadialGradient g(centre, radius);
  g.setColorAt(0.0, mix(QColor("#ffffff"), QColor("#ff8a3a")));
  g.setColorAt(0.3, mix(QColor("#fff27a"), QColor("#d8401a")));
  g.setColorAt(0.6, mix(QColor("#ff9a1a"), QColor("#9a2410")));
  g.setColorAt(1.0, mix(QColor("#e8261a"), QColor("#4a1a14")));
  p.setPen(QPen(mix(QColor("#b8100a"), QColor("#2a1210")), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(burst);
}

// Frame `frame` (1 to 10) of a planet's explosion, drawn over the planet already in the
// picture, its disc of `radius` round (x, y): 1 the whole planet; 2 and 3 it cracks and glows
// from inside; 4 to 6 it bursts into an orange fireball, its pieces flung outwards; 7 to 10
// the fire cools and fades into thinning smoke. The picture's top `dark` rows stay black.
void Blowup(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"frame", "x", "y", "radius", "dark", "seed"}, "blowup");
  const int frame = int(s.Number("frame", 1));
  if (frame < 1 || frame > 10) throw MediaError("blowup: frame is 1 to 10");
  const QPointF centre(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  const double radius = s.Number("radius", 50), dark = s.Number("dark", 0);
  if (frame == 1) return;
  const QImage planet = Canvas(p);
  Dice dice(s.Number("seed", 1) * 10 + frame);
  p.save();
  p.setClipRect(QRectF(0, dark, size.width(), size.height() - dark));
  if (frame <= 3) {  // cracks glowing from the heat inside
    Halo(p, centre, radius * 0.9, radius * 0.9, QColor(255, 120, 20, frame == 2 ? 70 : 130));
    Dice cracks(s.Number("seed", 1));
    const int count = frame == 2 ? 4 : 7;
    for (int i = 0; i < count; ++i) {
      const QPainterPath crack = Crack(centre, radius * cracks.Range(0.7, 1.0), i * 360.0 / count + cracks.Range(0, 30), cracks);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(255, 110, 20, 150), frame == 2 ? 5 : 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(crack);
      p.setPen(QPen(QColor(255, 240, 170), frame == 2 ? 1.6 : 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(crack);
    }
    p.restore();
    return;
  }
  p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  if (frame <= 7) {  // the planet's crust in shards, flung outwards, tumbling and fading
    const int shards = 10;
    const double flung = radius * 0.32 * (frame - 3), shrink = 1.0 - 0.12 * (frame - 4);
    for (int i = 0; i < shards; ++i) {
      const double from = i * 360.0 / shards, middle = (from + 180.0 / shards) * std::numbers::pi / 180;
      const QPointF heading(std::cos(middle), -std::sin(middle));
      const QPointF home = centre + heading * radius * 0.68;
      QPainterPath shard = Wedge(centre, radius * 1.05, from, 360.0 / shards);
      QPainterPath core;
      core.addEllipse(centre, radius * 0.36, radius * 0.36);
      shard = shard.subtracted(core);
      p.save();
      p.translate(home + heading * flung);
      p.rotate(dice.Range(-18, 18) * (frame - 3));
      p.scale(shrink, shrink);
      p.translate(-home);
      p.setClipPath(shard, Qt::IntersectClip);
      p.setOpacity(1.0 - (frame - 4) * 0.25);
      p.drawImage(QPointF(0, 0), planet);
      p.restore();
    }
  }
  // the fire grows to fill the disc, then cools into smoke
  const double fireRadius[] = {0, 0, 0, 0, 0.7, 1.0, 1.15, 1.05, 0, 0};
  const double heat[] = {0, 0, 0, 0, 1.0, 0.95, 0.75, 0.4, 0, 0};
  if (frame >= 7) {
    const double puffs = frame == 10 ? 7 : 12, spread = radius * (0.55 + 0.12 * (frame - 7));
    const int alpha = int(230 - 45 * (frame - 7));
    for (int i = 0; i < puffs; ++i) {
      const double a = dice.Range(0, 2 * std::numbers::pi), reach = spread * std::sqrt(dice.Next());
      const double grey = dice.Range(70, 150);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(int(grey), int(grey), int(grey + 6), alpha));
      p.drawPath(Blob(centre + QPointF(reach * std::cos(a), reach * std::sin(a) - (frame - 7) * 4.0),
                      radius * dice.Range(0.28, 0.42), dice));
    }
  }
  if (fireRadius[frame - 1] > 0) Fireball(p, centre, radius * fireRadius[frame - 1], heat[frame - 1], dice);
  if (frame == 4) {  // the flash as it bursts
    Halo(p, centre, radius * 0.95, radius * 0.95, QColor(255, 255, 230, 255));
    Halo(p, centre, radius * 0.6, radius * 0.6, QColor(255, 255, 255, 255));
  }
  if (frame >= 8) {  // embers drifting in the smoke
    p.setPen(Qt::NoPen);
    for (int i = 0; i < (frame == 10 ? 3 : 7); ++i) {
      const double a = dice.Range(0, 2 * std::numbers::pi), reach = radius * dice.Range(0.2, 0.9);
      p.setBrush(QColor(255, int(dice.Range(90, 180)), 30, frame == 10 ? 140 : 230));
      p.drawEllipse(centre + QPointF(reach * std::cos(a), reach * std::sin(a)), 1.8, 1.8);
    }
  }
  p.restore();
}

}  // namespace

RoutineTable RayGunsRoutines() {
  return {
      {"raygun", RayGun},
      {"laserbolt", LaserBolt},
      {"rocket", Rocket},
      {"blowup", Blowup},
  };
}

}  // namespace media
