// The dolphin show's pictures: the pool's waves, the beach balls, the circus boxes and the
// splash of spray.
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

constexpr double Pi = std::numbers::pi;

// One tile of the pool, filling the box: water shaded from a light top to a deep foot under a
// wave line that rises to a crest at both side edges and dips `dip` px between them, a band of
// foam along the line, and light ripples below. Everything repeats across the box's width, so
// that tiles laid side by side (see repeat) join without a seam.
void Waves(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "crest", "dip", "seed"}, "waves");
  const QRectF box = Box(s, size);
  const QColor water = Colour(s.Text("colour", "#1f78c8")), crest = Colour(s.Text("crest", "#e8f8ff"));
  const double w = box.width(), dip = s.Number("dip", 8);
  // the wave line: pointed crests at the edges, a round trough in the middle
  const auto line = [&](double x) { return box.top() + dip * std::sin(Pi * (x - box.left()) / w); };
  QPainterPath body(QPointF(box.left() - 1, box.bottom() + 1));
  for (double x = box.left() - 1; x <= box.right() + 1; x += 0.5) body.lineTo(x, line(x));
  body.lineTo(box.right() + 1, box.bottom() + 1);
  body.closeSubpath();
  p.save();
  p.setClipRect(box);
  QLinearGradient deep(box.topLeft(), box.bottomLeft());
  deep.setColorAt(0.0, water.lighter(150));
  deep.setColorAt(0.25, water);
  deep.setColorAt(1.0, water.darker(230));
  p.setPen(Qt::NoPen);
  p.setBrush(deep);
  p.drawPath(body);
  p.setClipPath(body, Qt::IntersectClip);
  // the foam: a bright band along the line, fading down into the water
  QPainterPath foam;
  foam.moveTo(box.left() - 1, line(box.left() - 1));
  for (double x = box.left() - 1; x <= box.right() + 1; x += 0.5) foam.lineTo(x, line(x));
  QColor fading = crest;
  fading.setAlpha(120);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(fading, 9, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(foam.translated(0, 4));
  p.setPen(QPen(crest, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(foam.translated(0, 1.5));
  // ripples: short light strokes, each drawn again one tile to the left and right so that
  // those crossing an edge carry on in the next tile
  Dice dice(s.Number("seed", 1));
  for (int i = 0; i < 7; ++i) {
    const double x = box.left() + dice.Range(0, w), y = box.top() + dip + dice.Range(12, box.height() - 10);
    const double length = dice.Range(10, 26), lift = dice.Range(1.5, 3.5);
    QColor light = crest;
    light.setAlpha(int(dice.Range(70, 150) * (1 - (y - box.top()) / box.height() * 0.6)));
    p.setPen(QPen(light, 2, Qt::SolidLine, Qt::RoundCap));
    for (const double shift : {-w, 0.0, w}) {
      QPainterPath ripple(QPointF(x + shift, y));
      ripple.quadTo(x + shift + length / 2, y - lift, x + shift + length, y);
      p.drawPath(ripple);
    }
  }
  p.restore();
}

// A striped beach ball filling the box: six gores in `colours` in turn round a white cap near
// its top left, lit from there and darker towards its rim.
void BeachBall(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colours"}, "beachball");
  const QRectF box = Box(s, size);
  const QList<QColor> gores = Colours(s.Text("colours", "#e52626,#ffffff,#ffd21a,#ffffff,#2a6fe0,#ffffff"));
  const QPointF cap = box.center() + QPointF(-box.width() * 0.16, -box.height() * 0.2);
  QPainterPath ball;
  ball.addEllipse(box);
  p.save();
  p.setClipPath(ball);
  p.setPen(Qt::NoPen);
  const double reach = std::max(box.width(), box.height()) * 2;
  for (int i = 0; i < 6; ++i) {
    QPainterPath gore(cap);
    gore.arcTo(QRectF(cap.x() - reach, cap.y() - reach, 2 * reach, 2 * reach), 20 + i * 60.0, 60.0);
    gore.closeSubpath();
    p.setBrush(gores[i % gores.size()]);
    p.drawPath(gore);
  }
  p.setBrush(QColor("#ffffff"));
  p.drawEllipse(cap, box.width() * 0.11, box.height() * 0.09);
  QRadialGradient shade(cap, box.width() * 0.75, cap - QPointF(box.width() * 0.08, box.height() * 0.08));
  shade.setColorAt(0.0, QColor(255, 255, 255, 110));
  shade.setColorAt(0.35, QColor(255, 255, 255, 0));
  shade.setColorAt(0.8, QColor(0, 0, 0, 40));
  shade.setColorAt(1.0, QColor(0, 0, 0, 150));
  p.setBrush(shade);
  p.drawRect(box);
  p.restore();
}

// A circus box filling the box: a lid and a foot of gold trim over a body striped in
// `colours`, a star on its front, and at its lower left the round seat of a ball `seat` px
// across standing 5 px in from the left edge, on the box's bottom edge.
void CircusBox(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colours", "trim", "seat"}, "circusbox");
  const QRectF box = Box(s, size);
  const QList<QColor> stripes = Colours(s.Text("colours", "#d8222a,#fff4e0"));
  const QColor trim = Colour(s.Text("trim", "#ffc21a"));
  const double seat = s.Number("seat", box.height() * 0.7), band = box.height() * 0.14;
  const QRectF front(box.left() + 2, box.top() + band, box.width() - 4, box.height() - 2 * band);
  p.save();
  p.save();
  p.setClipRect(front);
  p.setPen(Qt::NoPen);
  const double pitch = box.width() / 10;
  for (int i = -2; i < 14; ++i) {
    QPolygonF stripe{{front.left() + i * pitch, front.bottom()}, {front.left() + (i + 1) * pitch, front.bottom()},
                     {front.left() + (i + 1.6) * pitch, front.top()}, {front.left() + (i + 0.6) * pitch, front.top()}};
    p.setBrush(stripes[(i + 20) % stripes.size()]);
    p.drawPolygon(stripe);
  }
  QLinearGradient round(front.topLeft(), front.topRight());  // the body bulges a little
  round.setColorAt(0.0, QColor(0, 0, 0, 90));
  round.setColorAt(0.3, QColor(255, 255, 255, 30));
  round.setColorAt(1.0, QColor(0, 0, 0, 110));
  p.setBrush(round);
  p.drawRect(front);
  p.restore();
  const QPen edge(trim.darker(200), 1.2);
  p.setPen(edge);
  for (const QRectF& rim : {QRectF(box.left(), box.top(), box.width(), band + 1),
                            QRectF(box.left(), box.bottom() - band - 1, box.width(), band + 1)}) {
    p.setBrush(Shaded(trim, rim, 150, 160));
    p.drawPath(RoundedBox(rim.adjusted(0.6, 0.6, -0.6, -0.6), 3));
  }
  const QPointF starAt(box.left() + box.width() * 0.72, box.center().y());
  p.setBrush(Shaded(trim, QRectF(starAt.x() - 16, starAt.y() - 16, 32, 32), 150, 140));
  p.drawPath(Star(starAt, std::min(band * 1.9, box.width() * 0.16)));
  // the seat: a dark round hollow rimmed with gold, the ball's resting place
  const QRectF hollow(box.left() + 5, box.bottom() - seat, seat, seat);
  QRadialGradient dark(hollow.center(), seat / 2);
  dark.setColorAt(0.0, QColor("#1a0608"));
  dark.setColorAt(0.85, QColor("#3a0c10"));
  dark.setColorAt(1.0, trim);
  p.setPen(QPen(trim, 2.5));
  p.setBrush(dark);
  p.drawChord(hollow.adjusted(1.25, 1.25, -1.25, seat / 2), 0, 180 * 16);
  p.restore();
}

// A tall fountain of spray rising from the middle of the box's bottom edge: jets of water
// fanning out a little as they rise, a crown of drops at the top and foam at the foot.
void Spray(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "seed", "colour"}, "spray");
  const QRectF box = Box(s, size);
  const QColor water = Colour(s.Text("colour", "#8fd6ff"));
  const double cx = box.center().x(), w = box.width(), h = box.height();
  Dice dice(s.Number("seed", 1));
  p.save();
  p.setClipRect(box);
  for (int jet = 0; jet < 7; ++jet) {
    const double lean = (jet - 3) / 3.0, top = box.top() + h * dice.Range(0.08, 0.3) + std::abs(lean) * h * 0.15;
    const double foot = w * 0.08, tip = w * dice.Range(0.02, 0.05), end = cx + lean * w * 0.38;
    QPainterPath stream(QPointF(cx - foot + lean * foot, box.bottom()));
    stream.quadTo(cx + lean * w * 0.05, box.top() + h * 0.5, end - tip, top);
    stream.lineTo(end + tip, top);
    stream.quadTo(cx + lean * w * 0.1, box.top() + h * 0.5, cx + foot + lean * foot, box.bottom());
    stream.closeSubpath();
    QLinearGradient fall(0, top, 0, box.bottom());
    fall.setColorAt(0.0, QColor(255, 255, 255, 235));
    fall.setColorAt(0.5, water);
    fall.setColorAt(1.0, water.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(fall);
    p.drawPath(stream);
  }
  for (int drop = 0; drop < 34; ++drop) {
    const double y = box.top() + h * std::pow(dice.Next(), 1.6) * 0.6 + 3, spread = 0.5 - (y - box.top()) / h * 0.4;
    const double x = cx + dice.Range(-spread, spread) * w, r = dice.Range(1.2, 3.2);
    p.setBrush(drop % 3 == 0 ? QColor("#ffffff") : water.lighter(120));
    p.drawEllipse(QPointF(x, y), r, r * 1.25);
  }
  for (int puff = 0; puff < 9; ++puff) {
    const double x = cx + dice.Range(-0.42, 0.42) * w, r = dice.Range(5, 9);
    p.setBrush(QColor(255, 255, 255, int(dice.Range(150, 230))));
    p.drawEllipse(QPointF(x, box.bottom() - dice.Range(0, 8)), r, r * 0.7);
  }
  p.restore();
}

}  // namespace

RoutineTable DolphinsRoutines() {
  return {
      {"waves", Waves},
      {"beachball", BeachBall},
      {"circusbox", CircusBox},
      {"spray", Spray},
  };
}

}  // namespace media
