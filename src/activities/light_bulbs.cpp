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
  const float H = ScreenHeightPx;
  for (int i = 1; i <= 3; ++i) {
    form.PicTarget[i]->LoadPicture(platform::ProgramPath(TargetPicture[i]));
    form.PicProjectile[i]->LoadPicture(platform::ProgramPath(ProjectilePicture[i]));
    form.PicBase[i]->LoadPicture(platform::ProgramPath(BasePicture[i]));
  }
  for (int i = 0; i <= 10; ++i) {
    form.PicTarget[i]->hide();
    form.PicProjectile[i]->hide();
  }
  for (int i = 0; i <= 3; ++i) form.PicBase[i]->hide();
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* bulb = form.PicTarget[i];
    PictureBox* pusher = form.PicBase[i];
    PictureBox* battery = form.PicProjectile[i];
    bulb->SetTop(10);
    activity::CentreOnColumn(bulb, i);
    pusher->SetTop(H - pusher->Height() - 30);
    activity::CentreOnColumn(pusher, i);
    battery->SetTop(pusher->Top() - battery->Height() - 3);
    activity::CentreOnColumn(battery, i);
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
  activity::FlipBack(form, i, SoundExtra[i]);
  frame.ShowTouchScanAgain();
  form.OutlineBase(i);
  frame.ResumeMusic();
}
