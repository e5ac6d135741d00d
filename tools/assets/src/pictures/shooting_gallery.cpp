// The shooting gallery's pictures: the pinwheel, the targets' stands, the pop gun and its bullet.
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// A paper pinwheel centred on (x, y), `radius` to its blade tips: `blades` sails in the
// colours in turn, each running straight out to its tip and curving back in, with the flap
// folded in to the middle showing the paper's pale back; turned `turn` degrees clockwise; a
// brass pin holds them.
void Pinwheel(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "radius", "blades", "colours", "turn"}, "pinwheel");
  const QPointF centre(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  const double radius = s.Number("radius", 50);
  const int blades = std::max(2, int(s.Number("blades", 4)));
  const QList<QColor> palette = Colours(s.Text("colours", "#ff3b3b,#ffd21a,#2f8bff,#35c46a"));
  const auto at = [&](double degrees, double reach) {
    const double a = degrees * std::numbers::pi / 180;
    return centre + QPointF(reach * std::cos(a), reach * std::sin(a));
  };
  p.save();
  p.setPen(Qt::NoPen);
  const double pitch = 360.0 / blades, first = s.Number("turn", 0) - 90;
  for (int i = 0; i < blades; ++i) {
    const double a = first + i * pitch;
    const QColor colour = palette[i % palette.size()];
    const QPointF tip = at(a, radius), fold = at(a + pitch * 0.78, radius * 0.5);
    // the sail: straight from the middle to its tip, then a full curve back in to its fold
    QPainterPath sail(centre);
    sail.lineTo(tip);
    sail.cubicTo(at(a + pitch * 0.4, radius * 1.08), at(a + pitch * 0.8, radius * 0.9), fold);
    sail.closeSubpath();
    QLinearGradient face(centre, at(a + pitch * 0.4, radius));
    face.setColorAt(0.0, colour.darker(125));
    face.setColorAt(0.6, colour);
    face.setColorAt(1.0, colour.lighter(125));
    p.setBrush(face);
    p.drawPath(sail);
    // the flap folded in to the pin, showing the paper's pale back
    QPainterPath flap(centre);
    flap.lineTo(at(a + pitch * 0.06, radius * 0.66));
    flap.quadTo(at(a + pitch * 0.5, radius * 0.62), fold);
    flap.closeSubpath();
    QLinearGradient back(centre, at(a + pitch * 0.35, radius * 0.66));
    back.setColorAt(0.0, colour.lighter(110));
    back.setColorAt(1.0, QColor(255, 250, 235));
    p.setBrush(back);
    p.drawPath(flap);
    p.setPen(QPen(colour.lighter(160), std::max(1.0, radius * 0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(centre, tip);  // the lit crease along the sail's straight edge
    p.setPen(Qt::NoPen);
  }
  const double pin = std::max(3.0, radius * 0.1);
  QRadialGradient head(centre, pin, centre - QPointF(pin * 0.35, pin * 0.35));
  head.setColorAt(0.0, QColor(255, 255, 255));
  head.setColorAt(0.4, QColor("#ffe066"));
  head.setColorAt(1.0, QColor("#a06a00"));
  p.setBrush(head);
  p.drawEllipse(centre, pin, pin);
  p.restore();
}

// The stand of a fairground target: a round brass pole `w` thick, upright from (x, y) down to
// a foot `foot` wide in `colour`, standing on the picture's bottom edge, where a shot strikes it.
void Stand(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "foot", "colour"}, "stand");
  const double middle = s.Number("x", size.width() / 2.0), top = s.Number("y", 0), pole = s.Number("w", 8);
  const double foot = s.Number("foot", 44), footTall = std::max(6.0, foot * 0.3), bottom = size.height();
  const QColor colour = Colour(s.Text("colour", "#d8262e"));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Rod(middle - pole / 2, middle + pole / 2, QColor("#d9a441")));
  p.drawRect(QRectF(middle - pole / 2, top, pole, bottom - footTall - top + 1));
  const QRectF block(middle - foot / 2, bottom - footTall, foot, footTall);
  p.setBrush(Rod(block.left(), block.right(), colour));
  p.drawRoundedRect(block, footTall * 0.3, footTall * 0.3);
  p.setBrush(Rod(block.left(), block.right(), QColor("#f2c14e")));
  p.drawRect(QRectF(block.left(), block.top() + footTall * 0.3, foot, footTall * 0.18));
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
  const QPen outline(QColor("#1c1410"), std::max(1.0, h * 0.012));  // the drawing's ink line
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

// A toy bullet pointing straight up, filling the box: a rounded copper nose on a brass case
// with a groove and a rim at its foot.
void Bullet(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h"}, "bullet");
  const QRectF box = Box(s, size);
  const double w = box.width(), h = box.height(), middle = box.center().x();
  const double caseTop = box.top() + h * 0.42, caseWide = w * 0.86;
  p.save();
  p.setPen(Qt::NoPen);
  QPainterPath nose(QPointF(middle - caseWide / 2, caseTop + 1));
  nose.cubicTo(QPointF(middle - caseWide / 2, box.top() + h * 0.12), QPointF(middle - w * 0.12, box.top()),
               QPointF(middle, box.top()));
  nose.cubicTo(QPointF(middle + w * 0.12, box.top()), QPointF(middle + caseWide / 2, box.top() + h * 0.12),
               QPointF(middle + caseWide / 2, caseTop + 1));
  nose.closeSubpath();
  p.setBrush(Rod(middle - caseWide / 2, middle + caseWide / 2, QColor("#d9713a")));
  p.drawPath(nose);
  p.setBrush(Rod(middle - caseWide / 2, middle + caseWide / 2, QColor("#f0c040")));
  p.drawRect(QRectF(middle - caseWide / 2, caseTop, caseWide, box.bottom() - caseTop - h * 0.08));
  p.setBrush(QColor(90, 60, 10, 160));
  p.drawRect(QRectF(middle - caseWide / 2, box.top() + h * 0.78, caseWide, h * 0.035));
  p.setBrush(Rod(box.left(), box.right(), QColor("#e0ae34")));
  p.drawRoundedRect(QRectF(box.left(), box.bottom() - h * 0.09, w, h * 0.09), 1.5, 1.5);
  p.restore();
}

}  // namespace

RoutineTable ShootingGalleryRoutines() {
  return {
      {"pinwheel", Pinwheel},
      {"stand", Stand},
      {"popgun", Popgun},
      {"bullet", Bullet},
  };
}

}  // namespace media
