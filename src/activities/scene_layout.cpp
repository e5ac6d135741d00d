/*
 * Turns fractions of the screen into pixel positions and places an activity's boxes by them.
 * LayoutRows and LayoutColumns pass their fractions through one shared routine into RowY or
 * ColumnX, and the column helpers then read ColumnX back to centre boxes and set the dividing
 * bars. CoverScreen supplies the screen's size in pixels, which the standing boxes, bars and lane
 * lines use, so it has to run before them.
 */
#include "activities/scene_layout.h"

#include <cmath>

#include "platform/screen_metrics.h"
#include "settings/globvars.h"
#include "stage/form_animation.h"

namespace activity {

// A tie goes to the even neighbour in the default rounding mode: 252.5 gives 252 and 253.5 gives
// 254.
int16_t RoundedToPixel(double value) { return static_cast<int16_t>(std::nearbyint(value)); }

namespace {

// The screen's size in twips and its twips per pixel are single-precision readings; the
// quotient and the product with the fraction are formed in double precision.
double ScreenPixels(float twips, float twipsPerPixel) {
  return static_cast<double>(twips) / static_cast<double>(twipsPerPixel);
}

// The tables count objects from 1 while the fractions count from 0, hence the i - 1. With three
// rows on a screen 768 pixels high, the fraction 0.33 gives 253.44, so RowY[2] becomes 253.
void Layout(const Fractions& fractions, FixedArray<int16_t, 10>& table, int16_t (*position)(double)) {
  if (Globvars::FieldSize == 3) {
    for (int i = 1; i <= 3; ++i) table[i] = position(fractions.three[i - 1]);
  }
  if (Globvars::FieldSize == 2) {
    for (int i = 1; i <= 2; ++i) table[i] = position(fractions.two[i - 1]);
  }
  if (Globvars::FieldSize == 1) table[1] = position(fractions.one);
}

}  // namespace

int16_t ScreenFractionOfHeight(double fraction) {
  const float twips = static_cast<float>(platform::ScreenHeightTwips());
  const float perPixel = static_cast<float>(platform::TwipsPerPixelY());
  return RoundedToPixel(ScreenPixels(twips, perPixel) * fraction);
}

int16_t ScreenFractionOfWidth(double fraction) {
  const float twips = static_cast<float>(platform::ScreenWidthTwips());
  const float perPixel = static_cast<float>(platform::TwipsPerPixelX());
  return RoundedToPixel(ScreenPixels(twips, perPixel) * fraction);
}

void LayoutRows(const Fractions& fractions) { Layout(fractions, Globvars::RowY, ScreenFractionOfHeight); }

void LayoutColumns(const Fractions& fractions) { Layout(fractions, Globvars::ColumnX, ScreenFractionOfWidth); }

void CoverScreen(FormAnimation& form) {
  form.setGeometry(0, 0, platform::ScreenWidthPixels(), platform::ScreenHeightPixels());
  Globvars::ScreenWidthPx = RoundedToPixel(platform::ScreenWidthTwips() / platform::TwipsPerPixelX());
  Globvars::ScreenHeightPx = RoundedToPixel(platform::ScreenHeightTwips() / platform::TwipsPerPixelY());
}

// Uses the width the box has now, so the picture's size must be settled first. A box 75 wide on
// column 200 gets Left 162.5.
void CentreOnColumn(PictureBox* box, int i) { box->SetLeft(Globvars::ColumnX[i] - box->Width() / 2); }

void HangInColumn(PictureBox* box, int i) {
  box->SetTop(10);
  CentreOnColumn(box, i);
}

void StandInColumn(PictureBox* box, int i) {
  box->SetTop(Globvars::ScreenHeightPx - box->Height() - 30);
  CentreOnColumn(box, i);
}

void RestAbove(PictureBox* box, const PictureBox* base, int i) {
  box->SetTop(base->Top() - box->Height() - 3);
  CentreOnColumn(box, i);
}

void PlaceColumnBars(FormAnimation& form) {
  // Starts at 2 because a bar needs a column on its left. Columns at 100 and 301 have a pitch of
  // 201, and dividing by 2.0f keeps the half, so the bar starts at 200.5.
  for (int i = 2; i <= Globvars::FieldSize; ++i) {
    PictureBox* bar = form.PicDivide[i];
    const int16_t pitch = static_cast<int16_t>(Globvars::ColumnX[i] - Globvars::ColumnX[i - 1]);
    bar->Move(Globvars::ColumnX[i - 1] + pitch / 2.0f, 1);
    bar->SetWidth(6);
    bar->SetHeight(Globvars::ScreenHeightPx);
    bar->show();
  }
}

void ShowLaneLine(FormAnimation& form, int i, float top) {
  PictureBox* line = form.PicDivide[i];
  line->Move(1, top);
  line->SetWidth(Globvars::ScreenWidthPx);
  line->SetHeight(3);
  line->show();
}

void LoadKeepingItsSize(PictureBox* box, const QString& name) {
  // Auto-size is on just for this load, so that later pictures are fitted to the box and cannot
  // resize it.
  box->SetAutoSize(true);
  box->LoadPicture(platform::ProgramPath(name));
  box->SetAutoSize(false);
}

void SwapInIfPresent(PictureBox* box, const QString& name) {
  const QString path = platform::ProgramPath(name);
  if (platform::IsOrdinaryFile(path)) box->LoadPicture(path);
}

}  // namespace activity
