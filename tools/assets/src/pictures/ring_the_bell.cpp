// Ring the Bell's pictures: the seesaw that shoots the striker puck up the pole, the puck, the
// wooden ledge and the shiny balls, still and rolling. The bell is the emoji's.
#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// A seesaw filling the picture: a wooden plank hinged at its left end on a red fulcrum that
// stands on the bottom edge, a rubber stop under its right end. Two steel pads on the plank
// reach the top row when it lies level (tip=0): one centred at x = `puck`, where the puck
// rests, one at x = `ball`, where the falling ball lands. `tip` turns the plank clockwise by
// so many degrees about its hinge, pressing its right end down towards the stop; the hinge is
// at the puck pad's left end, so nothing ever rises above the top row or leaves the picture.
void Seesaw(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"puck", "ball", "tip", "colour"}, "seesaw");
  const double w = size.width(), h = size.height();
  const double puck = s.Number("puck", 30), ball = s.Number("ball", w - 22), tip = s.Number("tip", 0);
  const QColor red = Colour(s.Text("colour", "#e8262a"));
  const double padW = 18, padH = 4, plankTop = 3, plankH = 10;
  const QPointF hinge(puck - padW / 2, plankTop + plankH / 2);
  p.save();
  p.setPen(Qt::NoPen);

  // the ground plate, and the rubber stop the plank's right end meets when fully pressed
  const QRectF ground(0, h - 6, w, 6);
  p.setBrush(Shaded(QColor("#8a939c"), ground, 130, 220));
  p.drawRoundedRect(ground, 2, 2);
  const QRectF stop(ball - 4, h * 0.72, 22, h - 6 - h * 0.72);
  p.setBrush(Shaded(QColor("#3a3f46"), stop, 170, 160));
  p.drawRoundedRect(stop, 3, 3);

  // the fulcrum: a red A-frame from the ground up to the hinge
  QPainterPath frame(QPointF(hinge.x() - 16, h - 6));
  frame.lineTo(hinge.x() - 3, hinge.y());
  frame.lineTo(hinge.x() + 3, hinge.y());
  frame.lineTo(hinge.x() + 16, h - 6);
  frame.closeSubpath();
  QLinearGradient paint(hinge.x() - 16, 0, hinge.x() + 16, 0);
  paint.setColorAt(0.0, red.darker(170));
  paint.setColorAt(0.35, red.lighter(140));
  paint.setColorAt(1.0, red.darker(150));
  p.setBrush(paint);
  p.drawPath(frame);

  // the plank and its pads, turned about the hinge
  p.translate(hinge);
  p.rotate(tip);
  p.translate(-hinge);
  const QRectF plank(hinge.x() - 8, plankTop, ball + 18 - (hinge.x() - 8), plankH);
  QLinearGradient wood(plank.topLeft(), plank.bottomLeft());
  wood.setColorAt(0.0, QColor("#f2b563"));
  wood.setColorAt(0.45, QColor("#c97a2e"));
  wood.setColorAt(1.0, QColor("#6e3a12"));
  p.setBrush(wood);
  p.drawRoundedRect(plank, 3, 3);
  p.setPen(QPen(QColor(110, 58, 18, 150), 0.8));
  for (const double y : {plank.top() + 4.0, plank.top() + 7.0})
    p.drawLine(QPointF(plank.left() + 10, y), QPointF(plank.right() - 12, y));
  p.setPen(Qt::NoPen);
  for (const double x : {hinge.x(), (puck + ball) / 2, plank.right() - 5}) {
    p.setBrush(Shine(QRectF(x - 2.5, hinge.y() - 2.5, 5, 5), QColor("#d8dde2")));
    p.drawEllipse(QPointF(x, hinge.y()), 2.5, 2.5);
  }
  for (const double centre : {puck, ball}) {
    const QRectF pad(centre - padW / 2, 0, padW, padH + 1);
    p.setBrush(Shaded(QColor("#e4e9ee"), pad, 110, 190));
    p.drawRoundedRect(pad, 1.5, 1.5);
  }
  p.restore();
}

// The striker puck filling the box: a red block with a chrome band that slides up the pole,
// its top edge (which meets the bell) straight across.
void Puck(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour"}, "puck");
  const QRectF box = Box(s, size);
  const QColor red = Colour(s.Text("colour", "#e8262a"));
  p.save();
  p.setPen(Qt::NoPen);
  QLinearGradient body(box.topLeft(), box.topRight());
  body.setColorAt(0.0, red.darker(190));
  body.setColorAt(0.3, red.lighter(150));
  body.setColorAt(0.55, red);
  body.setColorAt(1.0, red.darker(210));
  p.setBrush(body);
  p.drawPath(RoundedBox(box.adjusted(0, 0, 0, -1), box.height() * 0.18));
  const QRectF band(box.left(), box.center().y() - box.height() * 0.12, box.width(), box.height() * 0.24);
  p.setBrush(Rod(band.left(), band.right(), QColor("#d8dde2")));
  p.drawRect(band);
  p.setBrush(QColor(255, 255, 255, 150));
  const QRectF shine(box.left() + box.width() * 0.18, box.top() + 2, box.width() * 0.12, box.height() * 0.22);
  p.drawRoundedRect(shine, 1.5, 1.5);
  p.restore();
}

// A wooden shelf filling the box: a board whose top face is the box's top row, its front
// edge below, and two iron brackets under it.
void Shelf(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h"}, "shelf");
  const QRectF box = Box(s, size);
  const double boardH = box.height() * 0.6;
  p.save();
  p.setPen(Qt::NoPen);
  const QLinearGradient bracketShade = Shaded(QColor("#59616b"), box, 140, 170);
  for (const double x : {box.left() + box.width() * 0.15, box.right() - box.width() * 0.15}) {
    QPainterPath bracket(QPointF(x - box.height() * 0.5, box.top() + boardH));
    bracket.lineTo(x + box.height() * 0.2, box.top() + boardH);
    bracket.lineTo(x + box.height() * 0.2, box.bottom());
    bracket.closeSubpath();
    p.setBrush(bracketShade);
    p.drawPath(bracket);
  }
  const QRectF top(box.left(), box.top(), box.width(), boardH * 0.4);
  const QRectF front(box.left(), top.bottom(), box.width(), boardH - top.height());
  p.setBrush(Shaded(QColor("#f0b869"), top, 115, 115));
  p.drawRect(top);
  p.setBrush(Shaded(QColor("#b56a26"), front, 110, 170));
  p.drawRoundedRect(front, 2, 2);
  p.setPen(QPen(QColor(90, 45, 12, 140), 0.8));
  for (double x = box.left() + 34; x < box.right() - 10; x += 52)
    p.drawLine(QPointF(x, front.top() + 2), QPointF(x + 14, front.top() + 2));
  p.restore();
}

// A shiny ball in the picture's largest circle, clear of the top row and the left column
// (the done mark's) and reaching the right and bottom edges, where it meets the pusher and
// lands. streaks=1: the same ball rolling to the left, speed lines and fading copies of it
// trailing to its right.
void Ball(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"colour", "streaks"}, "ball");
  const QColor colour = Colour(s.Text("colour", "#ffd21a"));
  const QRectF disc(1.5, 1.5, size.width() - 1.5, size.height() - 1.5);
  const bool streaks = s.Number("streaks", 0) != 0;
  p.save();
  p.setPen(Qt::NoPen);
  if (streaks) {
    for (const auto& [shift, alpha] : {std::pair{12.0, 60}, std::pair{6.0, 110}}) {
      QColor ghost = colour;
      ghost.setAlpha(alpha);
      p.setBrush(ghost);
      p.drawEllipse(disc.translated(shift, 0));
    }
  }
  p.setBrush(Shine(disc, colour));
  p.drawEllipse(disc);
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawEllipse(QRectF(disc.left() + disc.width() * 0.2, disc.top() + disc.height() * 0.14, disc.width() * 0.26,
                       disc.height() * 0.17));
  if (streaks) {
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
    const double cx = disc.center().x(), cy = disc.center().y(), r = disc.width() / 2;
    for (const auto& [dy, from] : {std::pair{-0.45, 0.55}, std::pair{0.0, 0.35}, std::pair{0.45, 0.55}})
      p.drawLine(QPointF(cx + r * from, cy + r * dy), QPointF(size.width() - 1.0, cy + r * dy));
  }
  p.restore();
}

}  // namespace

RoutineTable RingTheBellRoutines() {
  return {
      {"ball", Ball},
      {"puck", Puck},
      {"seesaw", Seesaw},
      {"shelf", Shelf},
  };
}

}  // namespace media
