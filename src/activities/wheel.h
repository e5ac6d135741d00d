#pragma once

#include <cstdint>

class FormAnimation;

// The ferris wheel's geometry: sine and cosine tables of whole degrees, filled once, so that
// no sine is computed while the wheel turns; the placing of a car on the circle; the rim
// drawn between the cars; and the two full turns of the six cars PicTarget(1) to (6).

void init_arrays();

// Folds an angle into the tables' range 0..360 (a positive multiple of 360 gives 360).
int16_t fix_degrees(int16_t deg);

// Puts the top-left corner of PicTarget(car) on the circle of WheelRadius around
// (WheelLeft, WheelTop) at `angle` degrees (clockwise from the right, as y grows downward).
void PlaceWheelCar(FormAnimation& form, int car, int16_t angle);

// Six red lines on the window's own surface between the centres of the cars.
void DrawWheelRim(FormAnimation& form);

void TurnWheelForward(FormAnimation& form);
void TurnWheelBack(FormAnimation& form);
