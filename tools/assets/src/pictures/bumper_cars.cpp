// The bumper cars' pictures: a round bumper car with its smiling driver, and the striped pole
// at each end of a lane, which shakes when a car is knocked into it.
#include <functional>
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// Draws `draw` (facing right, in picture coordinates) onto the picture, mirrored left to right
// about the box's upright middle line when `mirror` is set.
void DrawFacing(QPainter& p, QSize size, const QRectF& box, bool mirror, const std::function<void(QPainter&)>& draw) {
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    if (mirror) {
      lp.translate(box.left() + box.right(), 0);
      lp.scale(-1, 1);
    }
    draw(lp);
  }
  p.drawImage(QPointF(0, 0), layer);
}

// A fairground bumper car facing right, filling the box: a thick grey rubber ring round its
// base from 1.5 px inside the left edge to the right edge, its bottom on the box's bottom
// edge; the tub in `colour` with a headlight and a star; the trolley pole up from its back
// (stopping 3 px under the box's top, so the top row stays black); and behind the steering
// wheel the driver, the smiling emoji GLYPH in a `shirt`. mirror=1 faces it left.
void BumperCar(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "shirt", "mirror"}, "bumpercar");
  if (s.positional.size() != 1) throw MediaError("bumpercar: give the driver's face as one glyph");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#27b43e"));
  const QColor shirt = Colour(s.Text("shirt", "#f4f4f4"));
  const double w = box.width(), h = box.height();
  const auto at = [&](double fx, double fy) { return QPointF(box.left() + fx * w, box.top() + fy * h); };
  DrawFacing(p, size, box, s.Number("mirror", 0) != 0, [&](QPainter& lp) {
    lp.setPen(Qt::NoPen);
    // the trolley pole, with its spark-catcher at the top
    lp.setPen(QPen(QColor("#aeb6bf"), std::max(2.0, w * 0.014), Qt::SolidLine, Qt::RoundCap));
    lp.drawLine(at(0.17, 0.45), at(0.12, 0.0) + QPointF(0, 7));
    lp.setPen(Qt::NoPen);
    lp.setBrush(Shine(QRectF(at(0.12, 0) + QPointF(-4, 3), QSizeF(8, 8)), QColor("#ff3b30")));
    lp.drawEllipse(at(0.12, 0) + QPointF(0, 7), 4, 4);
    // the seat back
    const QRectF seat(at(0.12, 0.24), at(0.32, 0.62));
    lp.setBrush(Shaded(colour.darker(135), seat));
    lp.drawRoundedRect(seat, w * 0.05, w * 0.05);
    // the driver: shoulders in a shirt, the smiling face over them
    const QRectF body(at(0.35, 0.40), at(0.56, 0.64));
    lp.setBrush(Shaded(shirt, body, 115, 140));
    lp.drawRoundedRect(body, h * 0.08, h * 0.08);
    Params face;
    face.positional << s.positional.front();
    const QPointF faceCentre = at(0.455, 0.25);
    face.named = {{"size", QString::number(h * 0.42)},
                  {"x", QString::number(faceCentre.x())},
                  {"y", QString::number(faceCentre.y())}};
    Emoji(lp, face, size);
    // the steering wheel on its column, the driver's hands on it
    lp.setPen(QPen(QColor("#30343a"), std::max(2.0, h * 0.03), Qt::SolidLine, Qt::RoundCap));
    lp.drawLine(at(0.64, 0.46), at(0.70, 0.58));
    lp.setPen(QPen(QColor("#1e2126"), std::max(2.5, h * 0.045)));
    lp.setBrush(Qt::NoBrush);
    lp.drawEllipse(QRectF(at(0.585, 0.36), at(0.665, 0.52)));
    lp.setPen(Qt::NoPen);
    lp.setBrush(QColor("#ffcc80"));
    lp.drawEllipse(at(0.60, 0.45), h * 0.035, h * 0.035);
    // the tub: higher at the back, sloping down to a round nose at the front
    QPainterPath tub(at(0.05, 0.70));
    tub.lineTo(at(0.05, 0.46));
    tub.cubicTo(at(0.05, 0.38), at(0.12, 0.36), at(0.20, 0.38));
    tub.cubicTo(at(0.30, 0.50), at(0.50, 0.55), at(0.72, 0.50));
    tub.cubicTo(at(0.88, 0.47), at(0.97, 0.52), at(0.97, 0.60));
    tub.lineTo(at(0.97, 0.70));
    tub.closeSubpath();
    lp.setBrush(Shaded(colour, QRectF(at(0, 0.36), at(1, 0.66)), 140, 150));
    lp.drawPath(tub);
    lp.setBrush(QColor(255, 255, 255, 120));
    QPainterPath gleam(at(0.22, 0.44));
    gleam.cubicTo(at(0.34, 0.53), at(0.52, 0.57), at(0.74, 0.53));
    gleam.cubicTo(at(0.52, 0.60), at(0.34, 0.57), at(0.22, 0.44));
    lp.drawPath(gleam);
    lp.setBrush(QColor("#fff6c8"));
    lp.drawEllipse(at(0.90, 0.56), w * 0.028, h * 0.045);
    lp.setBrush(QColor("#ffe14d"));
    lp.drawPath(Star(at(0.30, 0.57), h * 0.07));
    // the rubber ring, lighter on its upper rim, with a groove along its middle
    const QRectF ring(QPointF(box.left() + 1.5, box.top() + 0.65 * h), box.bottomRight());
    QLinearGradient rubber(ring.topLeft(), ring.bottomLeft());
    rubber.setColorAt(0.0, QColor("#c3cad2"));
    rubber.setColorAt(0.35, QColor("#8a929b"));
    rubber.setColorAt(1.0, QColor("#4f565e"));
    lp.setBrush(rubber);
    lp.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    lp.setPen(QPen(QColor("#3c4249"), std::max(1.5, h * 0.02)));
    const double groove = ring.center().y() + h * 0.02;
    lp.drawLine(QPointF(ring.left() + ring.height() * 0.4, groove), QPointF(ring.right() - ring.height() * 0.4, groove));
  });
}

// How far the post leans at its top (px, towards the lane positive) and how much the cushion
// is squashed (0 to 1) in frame `frame` of a shake: at rest in frames 1 and 10, knocked away
// from the lane in frame 2 and swinging back and forth, dying down, in between.
double PoleLean(int frame) {
  if (frame < 2 || frame > 9) return 0;
  return -7 * std::pow(0.72, frame - 2) * std::sin(0.8 * std::numbers::pi * (frame - 1));
}

double CushionSquash(int frame) { return frame < 2 || frame > 9 ? 0 : std::pow(0.6, frame - 2); }

// The pole at the left end of a lane, filling the box: a red and white striped post with a
// gold ball on top, on a metal foot on the box's bottom edge, and a yellow rubber cushion on
// its lane side reaching the box's right edge over the lower part of the box, where a car's
// ring meets it. `frame` (1 to 10) shows the post shaking after a knock; mirror=1 is the pole
// of the right end.
void BumperPole(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "frame", "mirror"}, "bumperpole");
  const QRectF box = Box(s, size);
  const int frame = int(s.Number("frame", 1));
  if (frame < 1 || frame > 10) throw MediaError("bumperpole: frame=1 to 10");
  const double w = box.width(), h = box.height();
  const double postW = w * 0.34, postX = box.left() + w * 0.16, footH = h * 0.07;
  const QPointF foot(postX + postW / 2, box.bottom() - footH);
  const double postTop = box.top() + h * 0.13;
  const double lean = std::atan2(PoleLean(frame), foot.y() - postTop) * 180 / std::numbers::pi;
  const double squash = CushionSquash(frame);
  DrawFacing(p, size, box, s.Number("mirror", 0) != 0, [&](QPainter& lp) {
    lp.setPen(Qt::NoPen);
    // the post, turned about its foot, striped and rounded
    lp.save();
    lp.translate(foot);
    lp.rotate(lean);
    const QRectF post(-postW / 2, postTop - foot.y(), postW, foot.y() - postTop + 1);
    lp.setClipRect(post);
    lp.setBrush(QColor("#f6f6f6"));
    lp.drawRect(post);
    lp.setBrush(QColor("#e0201c"));
    const double band = postW * 0.9;
    for (double y = post.top() - postW; y < post.bottom(); y += 2 * band) {
      QPolygonF stripe;
      stripe << QPointF(post.left(), y + postW * 0.6) << QPointF(post.right(), y) << QPointF(post.right(), y + band)
             << QPointF(post.left(), y + band + postW * 0.6);
      lp.drawPolygon(stripe);
    }
    QLinearGradient round(post.left(), 0, post.right(), 0);
    round.setColorAt(0.0, QColor(0, 0, 0, 120));
    round.setColorAt(0.3, QColor(255, 255, 255, 70));
    round.setColorAt(0.5, QColor(0, 0, 0, 0));
    round.setColorAt(1.0, QColor(0, 0, 0, 140));
    lp.setBrush(round);
    lp.drawRect(post);
    lp.setClipping(false);
    const double ball = postW * 0.62;
    const QRectF knob(-ball, post.top() - ball * 1.6, 2 * ball, 2 * ball);
    lp.setBrush(Shine(knob, QColor("#f2b705")));
    lp.drawEllipse(knob);
    lp.restore();
    // the foot plate, with a bolt at each end
    const QRectF plate(QPointF(box.left() + 1, box.bottom() - footH), QPointF(postX + postW + w * 0.14, box.bottom()));
    lp.setBrush(Shaded(QColor("#9aa4ae"), plate));
    lp.drawRoundedRect(plate, footH * 0.4, footH * 0.4);
    lp.setBrush(QColor("#e9eef2"));
    for (const double bx : {plate.left() + footH * 0.8, plate.right() - footH * 0.8})
      lp.drawEllipse(QPointF(bx, plate.center().y()), footH * 0.22, footH * 0.22);
    // the cushion, squashed against the post and bulging when a car hits it
    const double cushionTop = box.top() + h * (0.55 - 0.05 * squash);
    const double cushionBottom = box.bottom() - footH - h * (0.02 - 0.03 * squash);
    const QRectF cushion(QPointF(postX + postW - 3, cushionTop), QPointF(box.right() - w * 0.16 * squash, cushionBottom));
    QLinearGradient pad(cushion.topLeft(), cushion.bottomLeft());
    pad.setColorAt(0.0, QColor("#ffe066"));
    pad.setColorAt(0.45, QColor("#ffb000"));
    pad.setColorAt(1.0, QColor("#b86400"));
    lp.setBrush(pad);
    lp.drawRoundedRect(cushion, cushion.width() * 0.35, cushion.width() * 0.35);
    lp.setPen(QPen(QColor(255, 255, 255, 150), std::max(1.5, w * 0.04), Qt::SolidLine, Qt::RoundCap));
    lp.drawLine(cushion.topLeft() + QPointF(cushion.width() * 0.55, cushion.height() * 0.18),
                cushion.bottomLeft() + QPointF(cushion.width() * 0.55, -cushion.height() * 0.3));
  });
}

}  // namespace

RoutineTable BumperCarsRoutines() {
  return {
      {"bumpercar", BumperCar},
      {"bumperpole", BumperPole},
  };
}

}  // namespace media
