/*
 * Animates a picture by loading numbered JPEG files into its box one after another. The public
 * series routines only choose the box, file stem, range and hold for AnimateSeries, which blocks
 * until the last frame is done. Box and stem share one index, so the stems in Globvars must be set
 * beforehand.
 */
#include "platform/files.h"
#include "settings/globvars.h"
#include "stage/form_animation.h"

namespace {

// The number is not padded: stem "duck" and frame 3 give "duck3.jpg".
QString FramePath(const QString& stem, int frame) {
  return platform::ProgramPath(stem + QString::number(frame) + ".jpg");
}

}  // namespace

// Shows the frames `first` to `last` (counting down when first > last), each held for
// `hold` seconds; a frame whose file is missing is skipped with no hold.
void FormAnimation::AnimateSeries(PictureBox* box, const QString& stem, int first, int last, double hold,
                                  bool pumpAfter) {
  const int step = first <= last ? 1 : -1;
  // Stops one step past the last frame in either direction: 1 to 10 ends at 11, 10 to 1 ends at 0.
  // Equal bounds show one frame.
  for (int frame = first; frame != last + step; frame += step) {
    const QString path = FramePath(stem, frame);
    if (!platform::IsOrdinaryFile(path)) continue;
    box->LoadPicture(path);
    WaitSeconds(hold);
    if (pumpAfter) Pump();
  }
}

void FormAnimation::AnimateBaseFrames(int16_t index) {
  AnimateSeries(PicBase[index], Globvars::BaseFrames[index], 1, 10, 0.01, true);
}

void FormAnimation::AnimateBaseFramesBack(int16_t index) {
  AnimateSeries(PicBase[index], Globvars::BaseFrames[index], 10, 1, 0.01, false);
}

void FormAnimation::AnimateTargetFrames(int16_t index) {
  AnimateSeries(PicTarget[index], Globvars::TargetFrames[index], 1, 12, 0.01, false);
}

void FormAnimation::AnimateScenery1Frames(int16_t index, double delay) {
  AnimateSeries(PicScenery1[index], Globvars::Scenery1Frames[index], 1, 10, delay, true);
}

void FormAnimation::AnimateScenery2Frames(int16_t index, double delay) {
  AnimateSeries(PicScenery2[index], Globvars::Scenery2Frames[index], 1, 10, delay, true);
}

void FormAnimation::ShowTargetFrame(int16_t index, int16_t frame, double delay) {
  // The file is not looked up first, so the hold is taken in any case.
  PicTarget[index]->LoadPicture(FramePath(Globvars::TargetFrames[index], frame));
  WaitSeconds(delay);
}
