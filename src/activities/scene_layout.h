#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "platform/files.h"
#include "platform/picture_box.h"
#include "settings/globvars.h"

class FormAnimation;

// The scene layout every activity's setup shares: the row or column of each object as a
// fraction of the screen's size, for a field of three, two or one object.
namespace activity {

struct Fractions {
  std::array<double, 3> three;
  std::array<double, 2> two;
  double one;
};

// A position or size as a 16-bit whole number, rounded half to even.
int16_t RoundedToPixel(double value);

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

// Loads into element i of `boxes` the picture that element i of `names` names, for objects 1
// to `last`.
template <typename Boxes>
void LoadPictures(Boxes& boxes, const Globvars::MediaTable& names, int last = 3) {
  for (int i = 1; i <= last; ++i) boxes[i]->LoadPicture(platform::ProgramPath(names[i]));
}

// Hides every element of each array.
template <typename... Arrays>
void HideAll(Arrays&... arrays) {
  const auto hide = [](auto& boxes) {
    for (PictureBox* box : boxes) box->hide();
  };
  (hide(arrays), ...);
}

// Where a box ends: its right edge (Left + Width) and its bottom edge (Top + Height).
inline float RightEdge(const PictureBox* box) { return box->Left() + box->Width(); }
inline float BottomEdge(const PictureBox* box) { return box->Top() + box->Height(); }

// Centres the box on the line ColumnX(i) (its Left keeps the half pixel of an odd width).
void CentreOnColumn(PictureBox* box, int i);

// In the column scenes: the box hangs 10 pixels below the top of column i, or stands 30 pixels
// above the bottom edge, or rests 3 pixels above `base`, each centred on the column.
void HangInColumn(PictureBox* box, int i);
void StandInColumn(PictureBox* box, int i);
void RestAbove(PictureBox* box, const PictureBox* base, int i);

// The bars between the columns of objects 1 to FieldSize: PicDivide(i), 6 pixels wide and
// the screen's height, its left edge exactly midway between the centres of columns i - 1
// and i.
void PlaceColumnBars(FormAnimation& form);

// The line PicDivide(i) along a row, 3 pixels high across the screen's width, its top at `top`.
void ShowLaneLine(FormAnimation& form, int i, float top);

// Loads the picture `name` of the program folder and takes its size, which the box then
// keeps whatever it shows later.
void LoadKeepingItsSize(PictureBox* box, const QString& name);

// Loads the picture `name` only when a file of exactly that name (letter case included) is in
// the program folder; otherwise the box keeps its picture and nothing is said.
void SwapInIfPresent(PictureBox* box, const QString& name);

}  // namespace activity
