// The car wash's pictures: the mud on the cars, and the wash's brushes, curtain and bubbles.
#include <numbers>

#include "kit.h"
#include "routines.h"

namespace media {
namespace {

// Mud thrown up by the wheels: `count` brown splashes about `size` across, each a wobbly blob
// with a few drops flung round it and a wet glint, centred at random in the box (x, y, w, h).
// Mud sticks only to what is already drawn (the pixels that are not black), never to the
// black around it, so a muddy car keeps its outline.
void Mud(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "count", "size", "seed", "colours"}, "mud");
  const QRectF box = Box(s, size);
  const int count = int(s.Number("count", 12));
  const double across = s.Number("size", 12);
  const QList<QColor> palette = Colours(s.Text("colours", "#5a3818,#7a4e22,#8f6430,#4a2e12"));
  Dice dice(s.Number("seed", 1));
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
      const QPointF centre(box.left() + dice.Next() * box.width(), box.top() + dice.Next() * box.height());
      const double r = across / 2 * dice.Range(0.6, 1.3);
      const QColor colour = dice.Pick(palette);
      lp.setBrush(colour);
      lp.drawPath(Blob(centre, r, dice));
      const int drops = 2 + int(dice.Next() * 4);
      for (int d = 0; d < drops; ++d) {
        const double angle = dice.Range(0, 2 * std::numbers::pi), reach = r * dice.Range(1.3, 2.1);
        const double dr = r * dice.Range(0.12, 0.3);
        lp.drawEllipse(centre + QPointF(reach * std::cos(angle), reach * std::sin(angle)), dr, dr);
      }
      lp.setBrush(colour.darker(118));
      lp.drawPath(Blob(centre + QPointF(r * 0.1, r * 0.1), r * 0.55, dice));
      QColor glint = colour.lighter(170);
      glint.setAlpha(110);
      lp.setBrush(glint);
      lp.drawEllipse(centre - QPointF(r * 0.35, r * 0.35), r * 0.18, r * 0.1);
    }
  }
  const QImage canvas = Canvas(p).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < layer.height(); ++y) {
    auto* mud = reinterpret_cast<quint32*>(layer.scanLine(y));
    const auto* under = reinterpret_cast<const quint32*>(canvas.constScanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      const int bright = std::max({qRed(under[x]), qGreen(under[x]), qBlue(under[x])});
      const double stick = std::clamp((bright - 20) / 40.0, 0.0, 1.0);
      const quint32 m = mud[x];
      mud[x] = qRgba(int(qRed(m) * stick), int(qGreen(m) * stick), int(qBlue(m) * stick), int(qAlpha(m) * stick));
    }
  }
  p.save();
  p.resetTransform();
  p.drawImage(0, 0, layer);
  p.restore();
}

// A spinning car-wash brush filling the box: a thick roll of coloured strands round an axle,
// ragged at its rim, shaded as a cylinder, streaked with motion. It stands upright in a box
// taller than wide and lies across a wider one. The colours run in stripes round the roll.
void Brush(QPainter& p, const Params& s, QSize) {
  s.AllowOnly({"x", "y", "w", "h", "colours", "seed"}, "brush");
  const QRectF box(s.Number("x", 0), s.Number("y", 0), s.Number("w", 0), s.Number("h", 0));
  if (box.isEmpty()) throw MediaError("brush: give w and h");
  const QList<QColor> palette = Colours(s.Text("colours", "#1f6fff,#ff3355,#ffd21a"));
  Dice dice(s.Number("seed", 1));
  const bool lying = box.width() > box.height();
  const double length = lying ? box.width() : box.height();  // along the axle
  const double thick = lying ? box.height() : box.width();
  const double middle = thick / 2, stripe = std::max(6.0, thick * 0.35);
  QImage roll(QSize(int(std::ceil(thick)), int(std::ceil(length))), QImage::Format_ARGB32_Premultiplied);
  roll.fill(Qt::transparent);
  {
    QPainter rp(&roll);
    rp.setRenderHint(QPainter::Antialiasing);
    for (double t = 4; t < length - 3; t += 2.0)
      for (int side : {-1, 1}) {
        const double reach = middle * dice.Range(0.8, 1.0), sag = dice.Range(-1.5, 1.5);
        const QColor colour = palette[int((t + (side > 0 ? stripe / 2 : 0)) / stripe) % palette.size()];
        const QPointF root(middle, t), tip(middle + side * reach, t + sag);
        QLinearGradient g(root, tip);
        g.setColorAt(0, colour.darker(170));
        g.setColorAt(0.6, colour);
        g.setColorAt(1, colour.lighter(135));
        rp.setPen(QPen(QBrush(g), 3.0, Qt::SolidLine, Qt::RoundCap));
        QPainterPath strand(root);
        strand.quadTo(QPointF(middle + side * reach * 0.5, t - 1.2), tip);
        rp.drawPath(strand);
      }
    // the roll is round: dark at its rims, a shine left of its middle
    rp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient shade(0, 0, thick, 0);
    shade.setColorAt(0.0, QColor(0, 0, 0, 170));
    shade.setColorAt(0.3, QColor(255, 255, 255, 70));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(0.85, QColor(0, 0, 0, 110));
    shade.setColorAt(1.0, QColor(0, 0, 0, 190));
    rp.fillRect(roll.rect(), shade);
    rp.setPen(QPen(QColor(255, 255, 255, 90), 1.6));
    for (int i = 0, streaks = int(length / 14); i < streaks; ++i) {
      const double t = dice.Range(6, length - 6);
      QPainterPath arc(QPointF(thick * 0.08, t - 3));
      arc.quadTo(QPointF(middle, t + 5), QPointF(thick * 0.92, t - 3));
      rp.drawPath(arc);
    }
    rp.setCompositionMode(QPainter::CompositionMode_SourceOver);
    rp.setPen(Qt::NoPen);
    rp.setBrush(QColor("#a9b4be"));
    const double axle = std::max(3.0, thick * 0.16);
    rp.drawRect(QRectF(middle - axle / 2, 0, axle, 5));
    rp.drawRect(QRectF(middle - axle / 2, length - 4, axle, 4));
  }
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (lying) {
    p.translate(box.left(), box.bottom());
    p.rotate(-90);
    p.drawImage(QPointF(0, 0), roll);
  } else {
    p.drawImage(box.topLeft(), roll);
  }
  p.restore();
}

// Hanging strips of cloth, as across the mouth of a car wash: `count` strips side by side
// filling the box, their lower ends rounded and a little uneven, each shaded to look soft,
// the colours in turn.
void Curtain(QPainter& p, const Params& s, QSize) {
  s.AllowOnly({"x", "y", "w", "h", "count", "colours", "seed"}, "curtain");
  const QRectF box(s.Number("x", 0), s.Number("y", 0), s.Number("w", 0), s.Number("h", 0));
  if (box.isEmpty()) throw MediaError("curtain: give w and h");
  const int count = std::max(1, int(s.Number("count", 8)));
  const QList<QColor> palette = Colours(s.Text("colours", "#2f7dff,#35c46a,#ffcf2e,#ff4d4d"));
  Dice dice(s.Number("seed", 1));
  const double pitch = box.width() / count, gap = std::max(1.0, pitch * 0.12), wide = pitch - gap;
  p.save();
  p.setClipRect(box);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double left = box.left() + i * pitch + gap / 2, reach = box.height() * dice.Range(0.86, 1.0);
    const QColor colour = palette[i % palette.size()];
    QLinearGradient g(left, 0, left + wide, 0);
    g.setColorAt(0, colour.darker(160));
    g.setColorAt(0.4, colour.lighter(120));
    g.setColorAt(1, colour.darker(170));
    p.setBrush(g);
    const double r = wide * 0.45;
    p.drawRoundedRect(QRectF(left, box.top() - r, wide, reach + r), r, r);
  }
  p.restore();
}

// Soap bubbles: `count` clear bubbles up to `size` across, at random in the box, each a thin
// bright rim round a faint film with a glint.
void Bubbles(QPainter& p, const Params& s, QSize size) {
  s.AllowOnly({"x", "y", "w", "h", "count", "size", "seed"}, "bubbles");
  const QRectF box = Box(s, size);
  const int count = int(s.Number("count", 10));
  const double across = s.Number("size", 16);
  Dice dice(s.Number("seed", 1));
  p.save();
  for (int i = 0; i < count; ++i) {
    const QPointF centre(box.left() + dice.Next() * box.width(), box.top() + dice.Next() * box.height());
    const double r = across / 2 * dice.Range(0.4, 1.0);
    QRadialGradient film(centre, r);
    film.setColorAt(0.0, QColor(255, 255, 255, 25));
    film.setColorAt(0.8, QColor(190, 235, 255, 70));
    film.setColorAt(1.0, QColor(230, 250, 255, 150));
    p.setBrush(film);
    p.setPen(QPen(QColor(225, 248, 255, 220), std::max(1.0, r * 0.12)));
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(centre + QPointF(-r * 0.4, -r * 0.4), r * 0.22, r * 0.15);
  }
  p.restore();
}

}  // namespace

RoutineTable CarWashRoutines() {
  return {
      {"mud", Mud},
      {"brush", Brush},
      {"curtain", Curtain},
      {"bubbles", Bubbles},
  };
}

}  // namespace media
