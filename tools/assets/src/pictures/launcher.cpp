// The spring launcher that pushes a choice up: one picture series shared by the ice cream and
// light bulb activities (com_flipper, com_*_pusher).
#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// A spring launcher filling the box: a painted base, a chrome coil spring and a plate on top
// of it. `press` (0 to 1) pushes the plate down and squeezes the spring: at 0 the plate's top
// is 2 pixels under the box's top, at 1 it has come down by 40% of the box. The base never
// moves and the box's top row and left column stay black, whatever the press.
void Launcher(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "press", "colour"}, "launcher");
  const QRectF box = Box(s, size);
  const double press = std::clamp(s.Number("press", 0), 0.0, 1.0);
  const QColor colour = Colour(s.Text("colour", "#e8342a"));
  const double w = box.width(), h = box.height(), cx = box.center().x();
  const double plateH = h * 0.16, baseH = h * 0.30;
  const double plateTop = box.top() + 2 + press * h * 0.40, plateBottom = plateTop + plateH;
  const double baseTop = box.bottom() - baseH;
  p.save();
  p.setPen(Qt::NoPen);

  // the base: a low painted block with a lighter top face and a bolt at each end
  const QRectF base(box.left() + w * 0.05, baseTop, w * 0.90, baseH - 1);
  QLinearGradient body(base.topLeft(), base.bottomLeft());
  body.setColorAt(0.0, colour.lighter(150));
  body.setColorAt(0.25, colour);
  body.setColorAt(1.0, colour.darker(190));
  p.setBrush(body);
  p.drawRoundedRect(base, baseH * 0.28, baseH * 0.28);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawRoundedRect(QRectF(base.left() + 4, base.top() + 2, base.width() - 8, baseH * 0.18), 2, 2);
  for (const double bx : {base.left() + baseH * 0.45, base.right() - baseH * 0.45}) {
    QRadialGradient bolt(QPointF(bx - 1, base.center().y() - 1), baseH * 0.18);
    bolt.setColorAt(0.0, QColor("#ffffff"));
    bolt.setColorAt(0.5, QColor("#c9d1d9"));
    bolt.setColorAt(1.0, QColor("#59636d"));
    p.setBrush(bolt);
    p.drawEllipse(QPointF(bx, base.center().y() + 1), baseH * 0.17, baseH * 0.17);
  }

  // the guide rod behind the spring
  const double rod = std::max(3.0, w * 0.035);
  p.setBrush(Rod(cx - rod / 2, cx + rod / 2, QColor("#aab4be")));
  p.drawRect(QRectF(cx - rod / 2, plateBottom, rod, baseTop - plateBottom + 1));

  // the coil: back halves of the turns first (in shadow), then the bright front halves
  const int turns = 4;
  const double coilW = w * 0.46, ringH = std::max(4.0, h * 0.09);
  const double coilTop = plateBottom + ringH / 2, coilBottom = baseTop - ringH / 2;
  const double pitch = (coilBottom - coilTop) / turns, wire = std::max(2.5, h * 0.055);
  const auto halfTurn = [&](double fromX, double fromTurn, double toX, double toTurn, double bulge) {
    const double fromY = coilTop + fromTurn * pitch, toY = coilTop + toTurn * pitch;
    QPainterPath path(QPointF(fromX, fromY));
    path.cubicTo(fromX, fromY + bulge, toX, toY + bulge, toX, toY);
    return path;
  };
  const double leftX = cx - coilW / 2, rightX = cx + coilW / 2;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor("#5f6a74"), wire, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < turns; ++i) p.drawPath(halfTurn(leftX, i, rightX, i + 0.5, -ringH * 0.7));
  QLinearGradient chrome(leftX, 0, rightX, 0);
  chrome.setColorAt(0.0, QColor("#7d8791"));
  chrome.setColorAt(0.3, QColor("#ffffff"));
  chrome.setColorAt(0.55, QColor("#d7dee5"));
  chrome.setColorAt(1.0, QColor("#6d7781"));
  p.setPen(QPen(QBrush(chrome), wire * 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < turns; ++i) p.drawPath(halfTurn(rightX, i + 0.5, leftX, i + 1, ringH * 0.7));

  // the plate: a thick paddle with a bright top edge and a dark underside
  const QRectF plate(box.left() + w * 0.08, plateTop, w * 0.84, plateH);
  p.setPen(Qt::NoPen);
  QLinearGradient face(plate.topLeft(), plate.bottomLeft());
  face.setColorAt(0.0, colour.lighter(175));
  face.setColorAt(0.35, colour.lighter(115));
  face.setColorAt(1.0, colour.darker(200));
  p.setBrush(face);
  p.drawRoundedRect(plate, plateH * 0.4, plateH * 0.4);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawRoundedRect(QRectF(plate.left() + plateH * 0.5, plate.top() + 1, plate.width() - plateH, plateH * 0.22), 1, 1);
  p.restore();
}

}  // namespace

RoutineTable LauncherRoutines() {
  return {
      {"launcher", Launcher},
  };
}

}  // namespace media
