/*
 * Moves six cars around a circle and draws the rim between them. Every placing reads the sine and
 * cosine tables, so init_arrays must run before the first car is placed. Angles are folded into
 * the tables' range on the way, and the current angle and offsets are left in the shared
 * LoopIndex, WheelDX and WheelDY.
 */
#include "activities/wheel.h"

#include <cmath>

#include "activities/animation_frame.h"
#include "settings/globvars.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

constexpr int CarCount = 6;

QPointF CentreOf(const PictureBox* car) {
  return QPointF(car->Left() + car->Width() / 2, car->Top() + car->Height() / 2);
}

// One step of a turn: each car in its turn is placed, then a pump and the busy-wait; the rim
// follows once all six stand.
template <typename AngleOfCar>
void TurnStep(FormAnimation& form, AngleOfCar angleOfCar) {
  for (int car = 1; car <= CarCount; ++car) {
    // Keeps the angle unfolded, up to 960 in the backward turn; PlaceWheelCar folds it.
    LoopIndex = static_cast<int16_t>(angleOfCar(car));
    PlaceWheelCar(form, car, LoopIndex);
    form.Pump();
    activity::AnimationDelay(3);
  }
  DrawWheelRim(form);
}

}  // namespace

void init_arrays() {
  const double radiansPerDegree = 3.1415926 / 180;
  // Runs to 360 inclusive, since fix_degrees can return 360 as well as 0.
  for (int d = 0; d <= 360; ++d) {
    RadianTable[d] = d * radiansPerDegree;
    SinTable[d] = std::sin(RadianTable[d]);
    CosTable[d] = std::cos(RadianTable[d]);
  }
}

// Whole turns are taken off or added until the angle fits: 725 becomes 5, and -30 becomes 330.
int16_t fix_degrees(int16_t deg) {
  while (deg > 360) deg = static_cast<int16_t>(deg - 360);
  while (deg < 0) deg = static_cast<int16_t>(deg + 360);
  return deg;
}

void PlaceWheelCar(FormAnimation& form, int car, int16_t angle) {
  const int16_t theta = fix_degrees(angle);
  WheelDY = SinTable[theta] * WheelRadius;
  WheelDX = CosTable[theta] * WheelRadius;
  form.PicTarget[car]->Move(static_cast<float>(WheelLeft + WheelDX), static_cast<float>(WheelTop + WheelDY));
}

void DrawWheelRim(FormAnimation& form) {
  const QColor red(255, 0, 0);
  for (int car = 1; car < CarCount; ++car) {
    form.DrawLine(CentreOf(form.PicTarget[car]), CentreOf(form.PicTarget[car + 1]), red);
  }
  // Closes the ring, as the loop joins just neighbouring cars from 1 to 6.
  form.DrawLine(CentreOf(form.PicTarget[1]), CentreOf(form.PicTarget[CarCount]), red);
}

void TurnWheelForward(FormAnimation& form) {
  // The cars stand 60 degrees apart: the first step puts them at 2, 62 and so on to 302, and the
  // last brings car 1 to 361, folded to 1.
  for (int a = 1; a <= 360; ++a) TurnStep(form, [a](int car) { return a + 1 + 60 * (car - 1); });
}

void TurnWheelBack(FormAnimation& form) {
  // These 361 steps start and end at the same place: car 1 goes from 960 to 600, and both fold to
  // 240.
  for (int a = 600; a >= 240; --a) TurnStep(form, [a](int car) { return a + 360 - 60 * (car - 1); });
}
