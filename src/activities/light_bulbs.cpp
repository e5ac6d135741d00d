/*
 * Plays a field of bulbs, one column per object, each lit by a battery flung up from a pusher.
 * Setup fills the shared Globvars tables, the run places bulbs, pushers and batteries from them,
 * and PlayChoiceCycle calls AnimateBulb with the pick. The animation changes the scene for good:
 * the battery is not brought back and the bulb keeps its lit picture.
 */
#include "activities/light_bulbs.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

// Two columns do not lie symmetrically: on a screen 1024 pixels wide they are centred at 256 and
// 717.
const activity::Fractions ColumnCentres{{0.2, 0.5, 0.8}, {0.25, 0.7}, 0.5};

}  // namespace

void SetupBulb(FormAnimation& form) {
  form.ClearStage();
  form.SetClickBase();
  activity::LayoutColumns(ColumnCentres);
  NameBulbMedia();
  RunBulb(form);
}

void NameBulbMedia() {
  const char* pushers[] = {"yellow", "red", "blue"};
  const char* bulbs[] = {"green", "purple", "red"};
  for (int i = 1; i <= 3; ++i) {
    const QString pusher = QString("com_") + pushers[i - 1] + "_pusher";
    const QString bulb = QString("bulb_bulb_") + bulbs[i - 1];
    BasePicture[i] = pusher + "1.jpg";
    BaseFrames[i] = pusher;
    TargetPicture[i] = bulb + ".jpg";
    // Holds a picture here, the lit bulb that AnimateBulb loads, although other activities keep a
    // sound in the same table.
    SecondMedia[i] = bulb + "_explode.jpg";
    ProjectilePicture[i] = "bulb_battery.jpg";
    SoundExtra[i] = "bulb_flipper.wav";
    SoundGo[i] = "bulb_boing.wav";
    SoundHit[i] = "bulb_electric.wav";
  }
}

void RunBulb(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceBulbScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Base,
                                   [&form](int16_t& pick) { AnimateBulb(form, pick); },
                                   "barker_way_to_go.wav"});
}

void PlaceBulbScene(FormAnimation& form) {
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicProjectile, ProjectilePicture);
  activity::LoadPictures(form.PicBase, BasePicture);
  activity::HideAll(form.PicTarget, form.PicProjectile, form.PicBase);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* pusher = form.PicBase[i];
    activity::HangInColumn(form.PicTarget[i], i);  // the bulb
    // Placed before the battery, whose height is worked out from the pusher's top.
    activity::StandInColumn(pusher, i);
    activity::RestAbove(form.PicProjectile[i], pusher, i);  // the battery
  }
  activity::PlaceColumnBars(form);
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicTarget[i]->show();
    form.PicBase[i]->show();
    form.PicProjectile[i]->show();
  }
}

void AnimateBulb(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* bulb = form.PicTarget[i];

  activity::Flip(form, i, SoundExtra[i]);
  Sound::PlayWav(SoundGo[i], "DONT_LOOP");
  activity::RiseToUnderside(form, form.PicProjectile[i], bulb);
  Sound::StopWav();
  // Only the picture is exchanged; the box is not moved, so the column needs no new layout.
  bulb->LoadPicture(platform::ProgramPath(SecondMedia[i]));  // alight, where it hangs
  form.Pump();
  Sound::PlayWavWait(SoundHit[i], "DONT_LOOP");
  form.Pump();
  Sound::PlayWavWait("zemi_silence_half_sec", "DONT_LOOP");

  frame.MarkDone();
  frame.CountActivation();
  Sound::StopWav();
  frame.CountPress();
  frame.ShowScanAgain();
  // The pusher returns before OutlineBase draws around it, because loading a new frame into the
  // pusher would erase the outline.
  activity::FlipBack(form, i, SoundExtra[i]);
  frame.ShowTouchScanAgain();
  form.OutlineBase(i);
  frame.ResumeMusic();
}
