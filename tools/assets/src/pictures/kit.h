// The drawing kit of the media generator: what the picture routines of every activity share.
// Colours and boxes from a routine's settings, repeatable random numbers, the emoji artwork,
// lettering, shading and outlines used by more than one activity, and the kit's own generic
// routines (shapes, text, light effects, recolouring, spinning...), listed in KitRoutines().
// A routine draws onto the picture with the painter, reading only its settings and the
// picture's size; it throws MediaError for a setting it cannot follow.
#pragma once

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>

#include "../manifest.h"

namespace media {

// A drawing routine of the recipes: `name settings...` draws onto the picture of that size.
using Routine = void (*)(QPainter&, const Params&, QSize);
// Routines by the name the recipes call them.
using RoutineTable = std::map<QString, Routine>;

// The kit's own routines: marquee, emoji, rect, ellipse, text, recolour, rays, glow, fade, spin,
// repeat.
RoutineTable KitRoutines();

// A colour as the recipes write it (#rrggbb, #aarrggbb or a name); not one: MediaError.
QColor Colour(const QString& text);

// A comma-separated list of colours, at least one.
QList<QColor> Colours(const QString& list);

// The box x, y, w, h of a routine; the whole picture when none is given.
QRectF Box(const Params& s, QSize size);

// What has been drawn so far, for the routines that work on it.
QImage Canvas(QPainter& p);

// Repeatable random numbers (splitmix64): a recipe draws the same picture on every system.
class Dice {
 public:
  explicit Dice(double seed) : state_(quint64(std::llround(std::abs(seed))) * 0x9E3779B97F4A7C15ull + 1) {}
  double Next() {
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return double((z ^ (z >> 31)) >> 11) / double(1ull << 53);
  }
  double Range(double low, double high) { return low + (high - low) * Next(); }
  template <typename T>
  const T& Pick(const QList<T>& list) {
    return list[std::min<qsizetype>(list.size() - 1, qsizetype(Next() * list.size()))];
  }

 private:
  quint64 state_;
};

// The folder of the generator (tools/assets), where setup.sh installs the emoji drawings. The
// writers set it before a picture is drawn, since the drawing routines take only their settings.
extern QDir toolsDir;

// The part of a drawing that shows (its pixels not nearly transparent), in the drawing's own
// units: found on a rendering eight times finer than those units.
QRectF VisibleArt(QSvgRenderer& drawing);

// One emoji, drawn from the vector Noto emoji artwork at the size it is shown (never a bitmap
// scaled up): its visible part's longer side `size`, centred on (x, y), turned `rotate`
// degrees, mirrored left to right with mirror=1, and laid on at `opacity`. `turn` turns its
// colours round the colour wheel by so many degrees (a blue balloon from the red one); greys,
// black and white stay.
void Emoji(QPainter& p, const Params& s, QSize size);

// The outline of a line of lettering whose middle is at (0, 0): the middle of its advance
// across, and half way between its ascent and descent. With `arc` the line is bowed round a
// circle, its middle `arc` pixels above its ends (below them when arc is negative), each
// letter turned to stand on the curve; the bow is shared out so that the line stays centred.
QPainterPath Lettering(const QString& words, const QFont& font, double arc);

// A closed, wobbly outline round `centre`: a splash, a blob of foam.
QPainterPath Blob(QPointF centre, double radius, Dice& dice);

// A torn scrap of balloon rubber about `r` across: a crumpled, rounded piece with a few
// notches torn into its edge.
QPainterPath Shred(QPointF centre, double r, Dice& dice);

// A soft halo of `colour` round `centre`, fading out by rx across and ry up and down.
void Halo(QPainter& p, QPointF centre, double rx, double ry, QColor colour);

// A five-pointed star of `radius` centred on `centre`, one point straight up.
QPainterPath Star(QPointF centre, double radius);

// The shading of a round rod lit from the front left, across the span from x = left to
// x = right: dark at its rims, a bright streak left of its middle.
QLinearGradient Rod(double left, double right, const QColor& colour);

// A sphere-like fill for a round shape in `box`: light from the upper left, `colour` in the
// middle, dark at the rim.
QRadialGradient Shine(const QRectF& box, const QColor& colour);

// Sets the painter so that a drawing on a plan of `plan` size fills the box, turned `degrees`
// clockwise about the box's middle.
void OntoPlan(QPainter& p, const QRectF& box, QSizeF plan, double degrees = 0);

// A shade of `colour` from light at the top of `box` to dark at its foot, for painted metal.
QLinearGradient Shaded(const QColor& colour, const QRectF& box, int light = 125, int dark = 150);

// The outline of `box` with its corners rounded by `radius`.
QPainterPath RoundedBox(const QRectF& box, double radius);

}  // namespace media
