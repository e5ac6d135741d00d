/*
 * Setup fills shared Globvars arrays with offsets, column positions and file names; the scene step
 * loads and places the boxes from them, and the choice cycle then calls the animation with the
 * picked column. Flipper, cone, machine and swirl of one column share one index, counted from 1.
 * The order matters, since each step reads what the one before it left in the globals or in the
 * form's boxes.
 */
#include "activities/ice_cream.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

const activity::Fractions ColumnCentres{{0.2, 0.5, 0.8}, {0.25, 0.75}, 0.5};

}  // namespace

void SetupIceCream(FormAnimation& form) {
  form.ClearStage();
  form.SetClickBase();
  // Placing the scene adds this to the swirl's left edge, so -2 moves it 2 px left. Other
  // activities keep their own values in the same array, so it has to be set here.
  for (int i = 1; i <= 3; ++i) ObjectOffset[i] = -2;
  activity::LayoutColumns(ColumnCentres);
  NameIceCreamMedia();
  RunIceCream(form);
}

void NameIceCreamMedia() {
  const char* flavours[] = {"green", "red", "white"};
  for (int i = 1; i <= 3; ++i) {
    const QString flavour = flavours[i - 1];
    BasePicture[i] = "com_flipper1.jpg";
    BaseFrames[i] = "com_flipper";
    TargetPicture[i] = "icecream_machine_" + flavour + ".jpg";
    ProjectilePicture[i] = "icecream_cone.jpg";
    RocketPicture[i] = "icecream_" + flavour + ".jpg";
    SoundExtra[i] = "bulb_flipper.wav";
    SoundGo[i] = "icecream_move.wav";
    SoundHit[i] = "icecream_make.wav";
    SoundBack[i] = "icecream_drop.wav";
  }
}

void RunIceCream(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceIceCreamScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Base,
                                   [&form](int16_t& pick) { AnimateIceCream(form, pick); },
                                   "barker_that_was_great.wav"});
}

void PlaceIceCreamScene(FormAnimation& form) {
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicProjectile, ProjectilePicture);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  activity::LoadPictures(form.PicBase, BasePicture);
  activity::HideAll(form.PicTarget, form.PicProjectile, form.PicRocket, form.PicBase);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* machine = form.PicTarget[i];
    PictureBox* iceCream = form.PicRocket[i];
    activity::HangInColumn(machine, i);
    // Under the nozzle, once it comes out; it moves only up and down from here.
    iceCream->Move(machine->Left() + iceCream->Width() / 2 + ObjectOffset[i], 10);
    activity::StandInColumn(form.PicBase[i], i);
    // The cone is placed from the flipper's position, so the flipper must already stand in its
    // column.
    activity::RestAbove(form.PicProjectile[i], form.PicBase[i], i);
  }
  activity::PlaceColumnBars(form);
  // The swirl stays hidden here; AnimateIceCream shows it once the machine can cover it.
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicTarget[i]->show();
    form.PicBase[i]->show();
    form.PicProjectile[i]->show();
  }
}

void AnimateIceCream(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* machine = form.PicTarget[i];
  PictureBox* cone = form.PicProjectile[i];
  PictureBox* iceCream = form.PicRocket[i];
  // Read before anything moves, as the last loop lowers the cone until its top is back at this
  // height.
  const float coneStart = activity::StartOf(cone).y();
  const auto coneAndIceCreamDown = [cone, iceCream] {
    cone->SetTop(cone->Top() + 1);
    iceCream->SetTop(iceCream->Top() + 1);
  };

  activity::Flip(form, i, SoundExtra[i]);
  Sound::PlayWav(SoundGo[i], "DONT_LOOP");
  activity::RiseToUnderside(form, cone, machine);
  machine->BringToFront();
  // The swirl's bottom meets the cone's top: with the cone at 200 and a swirl 60 high, its top
  // goes to 140.
  iceCream->SetTop(cone->Top() - iceCream->Height());  // still inside the machine
  iceCream->show();
  Sound::PlayWav(SoundHit[i], "LOOP");
  // Runs until the swirl's top has reached the machine's bottom edge: from 140 to an edge at 200,
  // 60 steps of one pixel.
  activity::StepWhile(form, [&] { return activity::BottomEdge(machine) > iceCream->Top(); }, coneAndIceCreamDown, 5);
  Sound::StopWav();
  Sound::PlayWav(SoundBack[i], "DONT_LOOP");
  activity::StepWhile(form, [&] { return cone->Top() < coneStart; }, coneAndIceCreamDown);

  Sound::StopWav();
  frame.CountActivation();
  frame.MarkDone();
  Sound::StopWav();
  frame.CountPress();
  frame.ShowScanAgain();
  activity::FlipBack(form, i, SoundExtra[i]);  // before the mark: its first frame would erase it
  frame.ShowTouchScanAgain();
  form.OutlineBase(i);
  frame.Finish();
}
