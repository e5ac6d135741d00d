// The tin cans activity's pictures: the toppling pyramid of cans, the spinning ball's lines and
// the bulldozer.
#include <numbers>

#include "../emoji_art.h"
#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// Six of one emoji (tin cans) stacked three, two, one in a pyramid on the floor of the box (its
// bottom edge), `size` tall and `pitch` apart, knocked over from the left: `fall` runs from 0
// (standing) to 1 (all six lying in a heap right of where the pyramid stood, four on the floor
// and two on top). On the way the struck cans fly their own arcs, turning, the ones struck first
// moving first, while the bottom row tips over on the floor. `turns` gives each can its colours
// (see emoji turn=): bottom row left to right, then the middle row, then the top.
void Topple(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "size", "pitch", "fall", "turns"}, "topple");
  if (s.positional.size() != 1) throw MediaError("topple: give exactly one glyph");
  const QRectF box = Box(s, size);
  const double tall = s.Number("size", box.height() / 3), pitch = s.Number("pitch", tall * 0.8);
  const double fall = std::clamp(s.Number("fall", 0), 0.0, 1.0);
  const QStringList turns = s.Text("turns", "0").split(',');
  QSvgRenderer drawing(EmojiSvg(toolsDir, s.positional.front()));
  const QRectF art = VisibleArt(drawing);
  const double thick = tall * std::min(art.width(), art.height()) / std::max(art.width(), art.height());
  // how far below its centre a can reaches, turned `degrees`: a box with rounded rims
  const double rim = thick * 0.4;
  const auto reach = [&](double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return (tall / 2 - rim) * std::abs(std::cos(a)) + (thick / 2 - rim) * std::abs(std::sin(a)) + rim;
  };
  struct Can {
    QPointF from, to;  // centres, from the box's bottom-left corner; a height of 0: on the floor
    double turn;       // how far it turns on its way, degrees
    double delay;      // how late it starts moving, as a share of the fall
    double hop;        // how high its arc rises above the straight way; 0: it stays on the floor
  };
  // the height of a can's centre: as given, or, for 0, as low as its turn lets it on the floor
  const auto height = [&](double y, double degrees) { return y != 0 ? y : -reach(degrees); };
  const double onTop = -thick * 1.5 + 3;  // lying across two lying cans, settled a little between them
  const Can cans[] = {
      {{pitch * 0.5, 0}, {tall * 0.5 + 2, 0}, 90, 0.22, 0},                     // bottom left
      {{pitch * 1.5, 0}, {tall * 1.5 + 5, 0}, -90, 0.3, 0},                     // bottom middle
      {{pitch * 2.5, 0}, {tall * 2.5 + 8, 0}, 90, 0.36, 0},                     // bottom right
      {{pitch * 1.0, -tall * 1.5}, {tall * 1.0 + 4, onTop}, 84, 0.0, 14},       // middle left
      {{pitch * 2.0, -tall * 1.5}, {tall * 3.5 + 11, 0}, 180 + 90, 0.12, 22},   // middle right
      {{pitch * 1.5, -tall * 2.5}, {tall * 2.0 + 7, onTop}, -96 - 180, 0.06, 6},  // top
  };
  // back to front: the two that end on top of the heap are drawn over the cans they lie on
  for (const int i : {0, 1, 2, 4, 3, 5}) {
    const Can& can = cans[i];
    const double t = std::clamp((fall - can.delay) / (1 - can.delay), 0.0, 1.0);
    const double turned = can.turn * t;
    // across at an even pace; down as if falling, up and over on its arc, or on the floor
    const double across = can.from.x() + (can.to.x() - can.from.x()) * t;
    const double fromY = height(can.from.y(), 0), toY = height(can.to.y(), can.turn);
    const double down = can.hop == 0 ? height(0, turned)
                                     : fromY + (toY - fromY) * t * t - can.hop * std::sin(std::numbers::pi * t);
    Params one;
    one.positional << s.positional.front();
    one.named = {{"size", QString::number(tall)},
                 {"x", QString::number(box.left() + across)},
                 {"y", QString::number(box.bottom() + down)},
                 {"rotate", QString::number(turned)},
                 {"turn", turns[i % turns.size()].trimmed()}};
    Emoji(p, one, size);
  }
}

// Spin lines on a turning ball: `count` arcs concentric with (x, y), the first `radius` out and
// each further one `gap` further in, `span` degrees long from `from` (degrees counter-clockwise
// from three o'clock) in the direction of `sweep` (1 counter-clockwise, -1 clockwise); each is
// widest and brightest at its head and thins and fades towards its tail.
void SpinLines(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "radius", "gap", "count", "from", "span", "sweep", "colour", "width"}, "spinlines");
  const QPointF centre(s.Number("x", size.width() / 2.0), s.Number("y", size.height() / 2.0));
  const double radius = s.Number("radius", std::min(size.width(), size.height()) / 2.0 - 4);
  const double gap = s.Number("gap", 5), span = s.Number("span", 100), from = s.Number("from", 90);
  const double sweep = s.Number("sweep", 1) < 0 ? -1 : 1, width = s.Number("width", 3);
  const int count = std::max(1, int(s.Number("count", 2)));
  const QColor colour = Colour(s.Text("colour", "#ffffff"));
  const int pieces = 24;
  p.save();
  for (int k = 0; k < count; ++k) {
    const double r = radius - k * gap;
    const QRectF circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    for (int j = 0; j < pieces; ++j) {
      const double tail = double(j) / pieces;  // 0 at the head, towards 1 at the tail
      QColor c = colour;
      c.setAlphaF(float(colour.alphaF() * (1 - 0.85 * tail)));
      p.setPen(QPen(c, width * (1 - 0.6 * tail), Qt::SolidLine, Qt::RoundCap));
      QPainterPath piece;
      const double start = from - sweep * span * j / pieces;
      piece.arcMoveTo(circle, start);
      piece.arcTo(circle, start, -sweep * span / pieces);
      p.drawPath(piece);
    }
  }
  p.restore();
}

// The parts of a bulldozer, each drawn on its 200 x 120 plan (see Bulldozer), outlined in a
// dark shade of the paint.
void DozerCab(QPainter& p, const QColor& paint) {
  const QPen edge(paint.darker(260), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(edge);
  // the beacon on the roof, the roof, the cab round its big window
  QRadialGradient lamp(QPointF(38, 4), 8);
  lamp.setColorAt(0, QColor("#fff1b0"));
  lamp.setColorAt(1, QColor("#ff6a00"));
  p.setBrush(lamp);
  p.drawPath(RoundedBox(QRectF(34, 1, 12, 10), 5));
  p.setBrush(Shaded(paint, QRectF(14, 7, 54, 9)));
  p.drawPath(RoundedBox(QRectF(14, 7, 54, 9), 3));
  p.setBrush(Shaded(paint, QRectF(18, 14, 44, 62)));
  p.drawPath(RoundedBox(QRectF(18, 14, 44, 62), 2));
  QLinearGradient glass(QPointF(24, 19), QPointF(56, 50));
  glass.setColorAt(0, QColor("#e4f6ff"));
  glass.setColorAt(1, QColor("#4f9ad8"));
  p.setBrush(glass);
  p.drawPath(RoundedBox(QRectF(24, 19, 32, 30), 3));
  p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(30, 44), QPointF(42, 24));
  // the engine in front of the cab, its exhaust pipe and its grille
  p.setPen(edge);
  p.setBrush(QColor("#3b3e44"));
  p.drawRect(QRectF(110, 26, 6, 22));
  p.drawRect(QRectF(108, 24, 10, 4));
  p.setBrush(Shaded(paint, QRectF(58, 44, 76, 34)));
  p.drawPath(RoundedBox(QRectF(58, 44, 76, 34), 5));
  p.setPen(QPen(paint.darker(260), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (double y : {52.0, 58.0, 64.0, 70.0}) p.drawLine(QPointF(96, y), QPointF(126, y));
  // the frame over the tracks
  p.setPen(edge);
  p.setBrush(Shaded(paint.darker(110), QRectF(10, 72, 130, 14)));
  p.drawPath(RoundedBox(QRectF(10, 72, 130, 14), 3));
}

// The crawler tracks on the ground: a rubber belt with cleats round steel wheels.
void DozerTracks(QPainter& p) {
  const QColor steel("#9aa3ad");
  p.setPen(QPen(QColor("#15161a"), 1.4));
  p.setBrush(QColor("#2a2b2e"));
  p.drawPath(RoundedBox(QRectF(6, 84, 136, 36), 18));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#111214"));
  for (double x = 20; x < 130; x += 9) {
    p.drawRect(QRectF(x, 84.5, 4, 3));
    p.drawRect(QRectF(x, 116.5, 4, 3));
  }
  for (const auto& [x, r] : {std::pair{24.0, 13.0}, {50.0, 9.0}, {72.0, 9.0}, {94.0, 9.0}, {124.0, 13.0}}) {
    QRadialGradient wheel(QPointF(x - r * 0.3, 102 - r * 0.3), r * 1.4);
    wheel.setColorAt(0, steel.lighter(135));
    wheel.setColorAt(1, steel.darker(160));
    p.setPen(QPen(QColor("#15161a"), 1.2));
    p.setBrush(wheel);
    p.drawEllipse(QPointF(x, 102), r, r);
    p.setBrush(QColor("#3b3e44"));
    p.drawEllipse(QPointF(x, 102), r * 0.35, r * 0.35);
  }
}

// The blade at the plan's right edge, seen from its side: curved forward at the top, its steel
// cutting edge on the ground; the arm that carries it and the ram that lifts it.
void DozerBlade(QPainter& p, const QColor& paint) {
  const QColor rim = paint.darker(260), steel("#9aa3ad");
  p.setPen(QPen(rim, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Shaded(paint.darker(115), QRectF(96, 84, 86, 16)));
  p.drawPolygon(QPolygonF{{96, 84}, {178, 88}, {178, 100}, {96, 98}});
  p.setPen(QPen(rim, 7.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(126, 56), QPointF(176, 64));
  p.setPen(QPen(QColor("#4a4f56"), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(126, 56), QPointF(154, 61));
  p.setPen(QPen(QColor("#dfe4ea"), 3.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(154, 60), QPointF(176, 64));
  QPainterPath blade(QPointF(200, 120));
  blade.lineTo(198, 88);
  blade.quadTo(185, 60, 200, 30);
  blade.lineTo(186, 27);
  blade.quadTo(168, 66, 175, 120);
  blade.closeSubpath();
  p.setPen(QPen(rim, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Shaded(paint, QRectF(172, 27, 28, 93), 120, 170));
  p.drawPath(blade);
  QPainterPath hollow(QPointF(196, 112));  // the hollow of its face, in shadow
  hollow.lineTo(194, 88);
  hollow.quadTo(181, 62, 194, 35);
  hollow.quadTo(178, 64, 186, 112);
  hollow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawPath(hollow);
  p.setBrush(Shaded(steel, QRectF(176, 112, 24, 8)));
  p.drawRect(QRectF(176.5, 112, 23.5, 8));
}

// A bulldozer facing right, filling the box (drawn on a 200 x 120 plan, scaled to it): crawler
// tracks on the box's bottom edge, the engine in front, the cab behind it with a beacon on its
// roof, and the blade at the box's right edge, its cutting edge on the ground. `colour` is the
// paint.
void Bulldozer(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour"}, "bulldozer");
  const QRectF box = Box(s, size);
  const QColor paint = Colour(s.Text("colour", "#ffc21a"));
  p.save();
  OntoPlan(p, box, {200, 120});
  DozerBlade(p, paint);
  DozerCab(p, paint);
  DozerTracks(p);
  p.restore();
}

}  // namespace

RoutineTable CansRoutines() {
  return {
      {"topple", Topple},
      {"spinlines", SpinLines},
      {"bulldozer", Bulldozer},
  };
}

}  // namespace media
