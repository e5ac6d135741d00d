#pragma once

#include <array>
#include <cstdint>

class FormAnimation;

// The scene layout every activity's setup shares: the row or column of each object as a
// fraction of the screen's size, for a field of three, two or one object.
namespace activity {

struct Fractions {
  std::array<double, 3> three;
  std::array<double, 2> two;
  double one;
};

// Screen pixels times the fraction, in double precision, rounded half to even.
int16_t ScreenFractionOfHeight(double fraction);
int16_t ScreenFractionOfWidth(double fraction);

// Fills RowY (from the height) or ColumnX (from the width) for objects 1 to FieldSize; a
// field other than 1, 2 or 3 fills nothing.
void LayoutRows(const Fractions& fractions);
void LayoutColumns(const Fractions& fractions);

// The first steps of every run: the play window covers the screen, and ScreenWidthPx and
// ScreenHeightPx take the screen's size in pixels.
void CoverScreen(FormAnimation& form);

}  // namespace activity
