// The popcorn machine's pictures: popped kernels, the striped paper bags, the red popcorn cart
// with its chute, the butter pump with its spout, and a drop of butter.
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

const QColor Cream("#fff6dc");
const QColor Steel("#c4ccd4");
const QColor Butter("#ffc62a");

// One popped kernel about `r` across: a few fluffy cream lumps round a golden-brown hull.
void Kernel(QPainter& p, QPointF centre, double r, Dice& dice) {
  p.save();
  p.setPen(QPen(QColor("#c8a060"), std::max(0.6, r * 0.06)));
  const int lumps = 3 + int(dice.Next() * 2);
  for (int k = 0; k < lumps; ++k) {
    const double a = 2 * std::numbers::pi * (k + dice.Range(-0.2, 0.2)) / lumps;
    const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * r * dice.Range(0.18, 0.3);
    const double lump = r * dice.Range(0.3, 0.4);
    const QRectF box(at.x() - lump, at.y() - lump, 2 * lump, 2 * lump);
    QRadialGradient fluff(box.center() + QPointF(-lump * 0.35, -lump * 0.4), lump * 1.3);
    fluff.setColorAt(0.0, QColor("#ffffff"));
    fluff.setColorAt(0.55, Cream);
    fluff.setColorAt(1.0, QColor("#e9c877"));
    p.setBrush(fluff);
    p.drawPath(Blob(box.center(), lump, dice));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#c77a22"));
  const QPointF hull = centre + QPointF(dice.Range(-0.15, 0.15), dice.Range(0.1, 0.25)) * r;
  p.drawEllipse(hull, r * 0.16, r * 0.11);
  p.restore();
}

// `count` kernels `size` across inside `area`, back to front from the top. With `dome` only
// inside the half ellipse standing on the area's bottom edge; `taper` narrows the area towards
// its top to that share of its width (1 leaves it straight).
void Scatter(QPainter& p, const QRectF& area, int count, double size, Dice& dice, bool dome, double taper) {
  QList<QPointF> spots;
  for (int tries = 0; spots.size() < count && tries < count * 50; ++tries) {
    const double u = dice.Range(-1, 1), v = dice.Next();  // across from the middle; down from the top
    if (dome && u * u + (1 - v) * (1 - v) > 1) continue;
    const double half = area.width() / 2 - size / 2;
    const double across = dome ? half : half * (taper + (1 - taper) * v);
    spots << QPointF(area.center().x() + u * across, area.top() + size / 2 + v * (area.height() - size));
  }
  std::sort(spots.begin(), spots.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
  for (const QPointF& spot : spots) Kernel(p, spot, size * dice.Range(0.85, 1.1) / 2, dice);
}

// kernels [x= y= w= h=] [count=N] [size=PX] [seed=N] [dome=1] [taper=F]
void Kernels(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "count", "size", "seed", "dome", "taper"}, "kernels");
  Dice dice(s.Number("seed", 1));
  Scatter(p, Box(s, size), int(s.Number("count", 20)), s.Number("size", 16), dice, s.Number("dome", 0) == 1,
          s.Number("taper", 1));
}

// The outline of a paper bag in `box`: scallops along its top, narrowing to its flat bottom.
QPainterPath BagOutline(const QRectF& box, int scallops) {
  const double bottomInset = box.width() * 0.11, bump = box.width() / scallops / 2;
  QPainterPath bag(QPointF(box.left(), box.top() + bump));
  for (int k = 0; k < scallops; ++k) {
    const double from = box.left() + k * 2 * bump;
    bag.arcTo(QRectF(from, box.top(), 2 * bump, 2 * bump), 180, -180);
  }
  bag.lineTo(box.right() - bottomInset, box.bottom());
  bag.lineTo(box.left() + bottomInset, box.bottom());
  bag.closeSubpath();
  return bag;
}

// Upright stripes in the painter's brush on the white bag, across it, narrowing with it towards its bottom.
void Stripes(QPainter& p, const QRectF& box, int count) {
  const double inset = box.width() * 0.11;
  for (int k = 0; k < count; k += 2) {
    const auto at = [&](double share, double y) {
      const double t = (y - box.top()) / box.height();
      const double left = box.left() + inset * t, right = box.right() - inset * t;
      return QPointF(left + (right - left) * share, y);
    };
    const double a = double(k) / count, b = double(k + 1) / count;
    p.drawPolygon(QPolygonF{at(a, box.top()), at(b, box.top()), at(b, box.bottom()), at(a, box.bottom())});
  }
}

// popcornbag [x= y= w= h=] [colour=C] [filled=1] [seed=N]
// A striped paper popcorn bag: its front's scalloped top lies a third of the way down the box,
// the inside of its back showing darker above it up to near the top; filled=1 heaps popcorn
// over the opening. The box's top row and left column stay black.
void PopcornBag(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "filled", "seed"}, "popcornbag");
  const QRectF area = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#e8202a"));
  const double w = area.width(), h = area.height();
  const QRectF body(area.left() + w * 0.11, area.top() + h * 0.30, w * 0.78, h * 0.68);
  const int scallops = 6;
  p.save();
  p.setPen(Qt::NoPen);
  // the inside of the bag's back, seen from a little above: its rim stands higher than the
  // front's, so that what falls into the bag goes in at the top of the picture
  const QRectF back(body.left(), area.top() + h * 0.07, body.width(), body.height());
  const QPainterPath inside = BagOutline(back, scallops);
  p.setBrush(QColor("#6c6c6c"));
  p.drawPath(inside);
  p.save();
  p.setClipPath(inside);
  p.setBrush(colour.darker(240));
  Stripes(p, back, 9);
  QLinearGradient shadow(back.topLeft(), QPointF(back.left(), body.top() + h * 0.1));
  shadow.setColorAt(0, QColor(0, 0, 0, 40));
  shadow.setColorAt(1, QColor(0, 0, 0, 200));
  p.setBrush(shadow);
  p.drawRect(back);
  p.restore();
  if (s.Number("filled", 0) == 1) {
    Dice dice(s.Number("seed", 1));
    Scatter(p, QRectF(area.left() + w * 0.08, area.top() + 2, w * 0.84, h * 0.46), 110, h * 0.17, dice, true, 1);
  }
  const QPainterPath front = BagOutline(body, scallops);
  p.setBrush(Qt::white);
  p.drawPath(front);
  p.setClipPath(front);
  p.setBrush(colour);
  Stripes(p, body, 9);
  QLinearGradient round(body.topLeft(), body.topRight());
  round.setColorAt(0.0, QColor(0, 0, 0, 90));
  round.setColorAt(0.3, QColor(255, 255, 255, 40));
  round.setColorAt(0.6, QColor(0, 0, 0, 0));
  round.setColorAt(1.0, QColor(0, 0, 0, 110));
  p.setBrush(round);
  p.drawRect(body);
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour.darker(180), 1.2));
  p.drawPath(front);
  p.restore();
}

// popcorncart [x= y= w= h=] [colour=C] [seed=N]
// A popcorn cart: a sign board along the top (its words drawn over it by the recipe), a glass
// case heaped with popcorn under a small kettle, a cabinet with two wheels, and the chute in
// the middle of the box's bottom edge, the only thing drawn on its last row.
void PopcornCart(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "seed"}, "popcorncart");
  const QRectF box = Box(s, size);
  const QColor paint = Colour(s.Text("colour", "#d8222a"));
  const QColor gold("#ffd21a");
  const double w = box.width(), h = box.height(), cx = box.center().x();
  Dice dice(s.Number("seed", 1));
  p.save();
  p.setPen(Qt::NoPen);
  // the glass case: a pale back, the heap, the kettle, the glass's sheen, the posts
  const QRectF glass(box.left() + w * 0.13, box.top() + h * 0.20, w * 0.74, h * 0.50);
  QLinearGradient backPane(glass.topLeft(), glass.bottomLeft());
  backPane.setColorAt(0, QColor("#fff3c4"));
  backPane.setColorAt(1, QColor("#f2c060"));
  p.setBrush(backPane);
  p.drawRect(glass);
  p.save();
  p.setClipRect(glass);
  Scatter(p, QRectF(glass.left() - 4, glass.top() + glass.height() * 0.35, glass.width() + 8, glass.height() * 0.72),
          110, h * 0.11, dice, true, 1);
  const QRectF kettle(cx - w * 0.13, glass.top() + 2, w * 0.26, glass.height() * 0.32);
  p.setBrush(Rod(kettle.left(), kettle.right(), Steel));
  p.drawChord(kettle.adjusted(0, -kettle.height(), 0, 0), 180 * 16, 180 * 16);
  p.setBrush(QColor("#5a5f66"));
  p.drawRect(QRectF(cx - 1.5, box.top() + h * 0.18, 3, kettle.height() * 0.25));
  for (int k = 0; k < 4; ++k) Kernel(p, QPointF(kettle.left() + kettle.width() * (0.15 + 0.23 * k), kettle.bottom() + 2),
                                     h * 0.045, dice);
  QLinearGradient sheen(glass.topLeft(), glass.bottomRight());
  sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.42, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.47, QColor(255, 255, 255, 120));
  sheen.setColorAt(0.55, QColor(255, 255, 255, 0));
  p.setBrush(sheen);
  p.drawRect(glass);
  p.restore();
  const double post = w * 0.045;
  for (const double x : {glass.left() - post / 2, glass.right() - post / 2}) {
    p.setBrush(Rod(x, x + post, paint));
    p.drawRect(QRectF(x, glass.top(), post, glass.height()));
  }
  // the sign board over the case, with a gold rim
  const QRectF sign(box.left() + w * 0.06, box.top() + 1, w * 0.88, h * 0.21);
  p.setBrush(Shaded(paint, sign));
  p.setPen(QPen(gold, 2));
  p.drawRoundedRect(sign.adjusted(1, 1, -1, -1), 5, 5);
  p.setPen(Qt::NoPen);
  // the cabinet under the case, a gold band round it and a door
  const QRectF cabinet(box.left() + w * 0.07, glass.bottom(), w * 0.86, h * 0.20);
  p.setBrush(Shaded(paint, cabinet));
  p.drawRoundedRect(cabinet, 3, 3);
  p.setBrush(gold);
  p.drawRect(QRectF(cabinet.left(), cabinet.top(), cabinet.width(), 3));
  p.setBrush(paint.darker(150));
  p.setPen(QPen(gold, 1.2));
  p.drawRoundedRect(QRectF(cx - w * 0.17, cabinet.top() + 6, w * 0.34, cabinet.height() - 10), 2, 2);
  p.setPen(Qt::NoPen);
  // the wheels, clear of the bottom row
  const double r = h * 0.075;
  for (const double x : {cabinet.left() + r * 1.6, cabinet.right() - r * 1.6}) {
    const QRectF wheel(x - r, cabinet.bottom() - r * 0.8, 2 * r, 2 * r);
    p.setBrush(QColor("#26262c"));
    p.drawEllipse(wheel);
    p.setBrush(Shine(wheel.adjusted(r * 0.45, r * 0.45, -r * 0.45, -r * 0.45), gold));
    p.drawEllipse(wheel.adjusted(r * 0.45, r * 0.45, -r * 0.45, -r * 0.45));
  }
  // the chute: a steel funnel from the cabinet down to the bottom edge
  const double top = cabinet.bottom() - 2, topW = w * 0.20, tipW = w * 0.13;
  QPainterPath chute(QPointF(cx - topW / 2, top));
  chute.lineTo(cx + topW / 2, top);
  chute.lineTo(cx + tipW / 2, box.bottom());
  chute.lineTo(cx - tipW / 2, box.bottom());
  chute.closeSubpath();
  p.setBrush(Rod(cx - topW / 2, cx + topW / 2, Steel));
  p.drawPath(chute);
  p.setBrush(QColor("#3a3e44"));
  p.drawRect(QRectF(cx - tipW / 2 + 2, box.bottom() - 2, tipW - 4, 2));
  p.restore();
}

// butterjar [x= y= w= h=] [seed=N]
// A butter pump: a glass jar of melted butter under a steel lid with a pump handle, and its
// spout in the middle of the box's bottom edge, the only thing drawn on its last row.
void ButterJar(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h"}, "butterjar");
  const QRectF box = Box(s, size);
  const double w = box.width(), h = box.height(), cx = box.center().x();
  p.save();
  p.setPen(Qt::NoPen);
  // the plunger and its red knob
  p.setBrush(Rod(cx - 3, cx + 3, Steel));
  p.drawRect(QRectF(cx - 3, box.top() + h * 0.08, 6, h * 0.18));
  const QRectF handle(cx - w * 0.16, box.top() + h * 0.06, w * 0.32, h * 0.07);
  p.setBrush(Shaded(QColor("#d8222a"), handle));
  p.drawRoundedRect(handle, handle.height() / 2, handle.height() / 2);
  // the jar: glass, the butter in it, a label, the sheen
  const QRectF jar(cx - w * 0.27, box.top() + h * 0.22, w * 0.54, h * 0.62);
  p.setBrush(QColor(200, 225, 240, 110));
  p.drawRoundedRect(jar, 10, 10);
  const QRectF melted(jar.left() + 3, jar.top() + jar.height() * 0.22, jar.width() - 6, jar.height() * 0.78 - 3);
  QLinearGradient gold(melted.topLeft(), melted.bottomLeft());
  gold.setColorAt(0, Butter.lighter(125));
  gold.setColorAt(1, QColor("#e08a00"));
  p.setBrush(gold);
  p.drawRoundedRect(melted, 8, 8);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawRoundedRect(QRectF(jar.left() + jar.width() * 0.12, jar.top() + 6, jar.width() * 0.1, jar.height() - 14), 3, 3);
  // the lid and the collar under the jar
  const QRectF lid(jar.left() - 4, box.top() + h * 0.17, jar.width() + 8, h * 0.09);
  p.setBrush(Rod(lid.left(), lid.right(), Steel));
  p.drawRoundedRect(lid, 3, 3);
  const QRectF collar(cx - w * 0.17, jar.bottom() - 2, w * 0.34, h * 0.07);
  p.setBrush(Rod(collar.left(), collar.right(), Steel));
  p.drawRoundedRect(collar, 2, 2);
  // the spout, a drop of butter at its tip
  const double top = collar.bottom() - 1, topW = w * 0.09, tipW = w * 0.05;
  QPainterPath spout(QPointF(cx - topW / 2, top));
  spout.lineTo(cx + topW / 2, top);
  spout.lineTo(cx + tipW / 2, box.bottom());
  spout.lineTo(cx - tipW / 2, box.bottom());
  spout.closeSubpath();
  p.setBrush(Rod(cx - topW / 2, cx + topW / 2, Steel));
  p.drawPath(spout);
  p.setBrush(Butter);
  p.drawRect(QRectF(cx - tipW / 2 + 1, box.bottom() - 2, tipW - 2, 2));
  p.restore();
}

// butterdrop [x= y= w= h=]
// A golden drop of butter filling the box: a thin trickle from the top swelling into a round drop.
void ButterDrop(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h"}, "butterdrop");
  const QRectF box = Box(s, size);
  const double w = box.width(), cx = box.center().x();
  const double r = w * 0.42, centreY = box.bottom() - r - 1;
  QPainterPath drop(QPointF(cx - w * 0.08, box.top()));
  drop.lineTo(cx + w * 0.08, box.top());
  drop.cubicTo(QPointF(cx + w * 0.1, centreY - r * 1.2), QPointF(cx + r, centreY - r * 0.6), QPointF(cx + r, centreY));
  drop.arcTo(QRectF(cx - r, centreY - r, 2 * r, 2 * r), 0, -180);
  drop.cubicTo(QPointF(cx - r, centreY - r * 0.6), QPointF(cx - w * 0.1, centreY - r * 1.2), QPointF(cx - w * 0.08, box.top()));
  drop.closeSubpath();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Shine(QRectF(cx - r, centreY - r, 2 * r, 2 * r), Butter));
  p.drawPath(drop);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QPointF(cx - r * 0.35, centreY - r * 0.3), r * 0.22, r * 0.3);
  p.restore();
}

}  // namespace

RoutineTable PopcornRoutines() {
  return {
      {"kernels", Kernels},         {"popcornbag", PopcornBag}, {"popcorncart", PopcornCart},
      {"butterjar", ButterJar},     {"butterdrop", ButterDrop},
  };
}

}  // namespace media
