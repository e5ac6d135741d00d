// The light bulb activity's pictures: the bulbs, unlit and lit, and the battery.
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// A light bulb standing on its screw cap: a round glass of `colour` with a filament on two
// wires, a threaded metal cap and the contact tip in the middle of the box's bottom edge.
// Unlit the glass is dark tinted glass; with lit=1 it blazes from a white-hot filament. Both
// are the same outline, so one swaps for the other in place.
void Lamp(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "lit"}, "lamp");
  const QRectF box = Box(s, size);
  const QColor tint = Colour(s.Text("colour", "#3fd65a"));
  const bool lit = s.Number("lit", 0) != 0;
  const double w = box.width(), h = box.height(), cx = box.center().x();
  const double r = std::min(w / 2, h * 0.34), cy = box.top() + r;
  const double neckW = r * 0.86, neckY = box.bottom() - h * 0.30;
  QPainterPath glass(QPointF(cx - neckW / 2, neckY + 1));
  glass.cubicTo(QPointF(cx - neckW / 2, neckY - r * 0.35), QPointF(cx - r, cy + r * 0.62), QPointF(cx - r, cy));
  glass.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 180, -180);
  glass.cubicTo(QPointF(cx + r, cy + r * 0.62), QPointF(cx + neckW / 2, neckY - r * 0.35),
                QPointF(cx + neckW / 2, neckY + 1));
  glass.closeSubpath();
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient fill(QPointF(cx, cy + r * 0.1), r * 1.15);
  if (lit) {
    fill.setColorAt(0.0, QColor(255, 255, 245));
    fill.setColorAt(0.35, tint.lighter(185));
    fill.setColorAt(0.8, tint.lighter(125));
    fill.setColorAt(1.0, tint);
  } else {
    fill.setColorAt(0.0, tint.darker(150));
    fill.setColorAt(0.75, tint.darker(260));
    fill.setColorAt(1.0, tint.darker(200));
  }
  p.setBrush(fill);
  p.drawPath(glass);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(lit ? tint.lighter(190) : tint.lighter(110), std::max(1.5, r * 0.05)));
  p.drawPath(glass);
  // the stem, its two wires and the coiled filament between their tops
  const QPointF leftTop(cx - r * 0.32, cy + r * 0.05), rightTop(cx + r * 0.32, cy + r * 0.05);
  const QColor wireColour = lit ? QColor(255, 236, 170) : QColor("#9aa3ab");
  p.setPen(QPen(wireColour, std::max(1.2, r * 0.035)));
  p.drawLine(QPointF(cx - r * 0.14, neckY), leftTop);
  p.drawLine(QPointF(cx + r * 0.14, neckY), rightTop);
  QPainterPath coil(leftTop);
  const int loops = 6;
  for (int i = 0; i < loops; ++i) {
    const double x0 = leftTop.x() + (rightTop.x() - leftTop.x()) * i / loops;
    const double x1 = leftTop.x() + (rightTop.x() - leftTop.x()) * (i + 1) / loops;
    coil.cubicTo(QPointF(x0, cy - r * 0.22), QPointF(x1, cy - r * 0.22), QPointF(x1, cy + r * 0.05));
  }
  if (lit) {
    p.setPen(QPen(QColor(255, 210, 90, 150), std::max(4.0, r * 0.16), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(coil);
  }
  p.setPen(QPen(lit ? QColor(255, 255, 235) : QColor("#b8c0c8"), std::max(1.4, r * 0.045)));
  p.drawPath(coil);
  // the shine on the glass
  p.setPen(QPen(QColor(255, 255, 255, lit ? 200 : 150), std::max(2.0, r * 0.09), Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(cx - r * 0.78, cy - r * 0.78, r * 1.56, r * 1.56), 115 * 16, 45 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, lit ? 230 : 170));
  p.drawEllipse(QPointF(cx - r * 0.62, cy + r * 0.12), r * 0.06, r * 0.06);
  // the screw cap: a collar, three threads, the black insulator and the brass tip
  const QColor metal("#c9ced3");
  const double capH = box.bottom() - neckY, threadH = capH * 0.62 / 3.5;
  p.setBrush(Rod(cx - neckW / 2, cx + neckW / 2, metal));
  p.drawRoundedRect(QRectF(cx - neckW / 2, neckY, neckW, threadH), 2, 2);
  for (int i = 0; i < 3; ++i) {
    const double top = neckY + threadH * (0.8 + i * 0.9), inset = neckW * 0.03 * (i + 1);
    p.setBrush(Rod(cx - neckW / 2 + inset, cx + neckW / 2 - inset, metal));
    p.drawRoundedRect(QRectF(cx - neckW / 2 + inset, top, neckW - 2 * inset, threadH), threadH / 2, threadH / 2);
  }
  const double baseTop = neckY + threadH * 3.6, tipW = neckW * 0.38;
  QPainterPath insulator(QPointF(cx - neckW * 0.38, baseTop));
  insulator.lineTo(cx + neckW * 0.38, baseTop);
  insulator.lineTo(cx + tipW * 0.75, box.bottom() - capH * 0.12);
  insulator.lineTo(cx - tipW * 0.75, box.bottom() - capH * 0.12);
  insulator.closeSubpath();
  p.setBrush(Rod(cx - neckW * 0.38, cx + neckW * 0.38, QColor("#3a3a40")));
  p.drawPath(insulator);
  p.setBrush(Rod(cx - tipW / 2, cx + tipW / 2, QColor("#d9a43a")));
  p.drawRoundedRect(QRectF(cx - tipW / 2, box.bottom() - capH * 0.16, tipW, capH * 0.16), tipW * 0.3, tipW * 0.3);
  p.restore();
}

// An upright battery filling the box: the plus terminal on top in the middle, a round body
// of `colour` with a `band` of another colour at its top, and a plus sign on the band.
void Battery(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "colour", "band"}, "battery");
  const QRectF box = Box(s, size);
  const QColor colour = Colour(s.Text("colour", "#2fbf4f")), band = Colour(s.Text("band", "#ffcf2e"));
  const double w = box.width(), h = box.height(), cx = box.center().x();
  const double nubW = w * 0.34, nubH = std::max(4.0, h * 0.08);
  const QRectF body(box.left() + w * 0.04, box.top() + nubH, w * 0.92, h - nubH - 0.5);
  const double corner = w * 0.14;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Rod(cx - nubW / 2, cx + nubW / 2, QColor("#d5dbe0")));
  p.drawRoundedRect(QRectF(cx - nubW / 2, box.top() + 0.5, nubW, nubH + corner), nubW * 0.2, nubW * 0.2);
  p.setBrush(Rod(body.left(), body.right(), colour));
  p.drawRoundedRect(body, corner, corner);
  QPainterPath shell;
  shell.addRoundedRect(body, corner, corner);
  p.setClipPath(shell);
  const QRectF top(body.left(), body.top(), body.width(), body.height() * 0.36);
  p.setBrush(Rod(top.left(), top.right(), band));
  p.drawRect(top);
  p.setBrush(Rod(body.left(), body.right(), QColor("#8a939b")));
  p.drawRect(QRectF(body.left(), body.bottom() - h * 0.05, body.width(), h * 0.05));
  p.setClipping(false);
  // the plus sign, dark on the band
  const double arm = top.height() * 0.52, thick = std::max(2.5, arm * 0.26);
  const QPointF mid(cx, top.center().y() + 1);
  p.setBrush(band.darker(280));
  p.drawRoundedRect(QRectF(mid.x() - arm / 2, mid.y() - thick / 2, arm, thick), thick / 3, thick / 3);
  p.drawRoundedRect(QRectF(mid.x() - thick / 2, mid.y() - arm / 2, thick, arm), thick / 3, thick / 3);
  p.restore();
}

}  // namespace

RoutineTable LightBulbsRoutines() {
  return {
      {"lamp", Lamp},
      {"battery", Battery},
  };
}

}  // namespace media
