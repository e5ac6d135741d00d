/*
 * Plays a field of guns and hanging targets, one column per object. Setup fills the shared
 * Globvars tables with column centres, bullet offsets and media names, the run places the scene
 * from them, and PlayChoiceCycle calls AnimateDuck with the pick. The stacking matters: each
 * bullet lies behind its gun, emerges when it rises and disappears there again when it drops.
 */
#include "activities/shooting_gallery.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

// On a screen 1024 pixels wide, two targets hang at 307 and 717, three at 205, 512 and 819.
const activity::Fractions ColumnCentres{{0.2, 0.5, 0.8}, {0.3, 0.7}, 0.5};

}  // namespace

void SetupDuck(FormAnimation& form) {
  form.ClearStage();
  form.SetClickBase();
  ObjectOffset2[1] = 0;
  ObjectOffset2[2] = 10;  // the middle bullet stands a little right of its column's centre
  ObjectOffset2[3] = 0;
  activity::LayoutColumns(ColumnCentres);
  NameDuckMedia();
  RunDuck(form);
}

void NameDuckMedia() {
  const char* targets[] = {"duck_smiley", "duck_wind", "duck_duck"};
  for (int i = 1; i <= 3; ++i) {
    BasePicture[i] = "duck_gun.jpg";
    ProjectilePicture[i] = "duck_bullet.jpg";
    TargetPicture[i] = QString(targets[i - 1]) + "1.jpg";
    // The same name without frame number and extension, such as duck_wind beside duck_wind1.jpg.
    TargetFrames[i] = targets[i - 1];
    SoundGo[i] = "duck_fly.wav";
    SoundHit[i] = QString("duck_spin%1.wav").arg(i);
  }
}

void RunDuck(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceDuckScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Base,
                                   [&form](int16_t& pick) { AnimateDuck(form, pick); },
                                   "barker_way_to_go.wav"});
}

void PlaceDuckScene(FormAnimation& form) {
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicProjectile, ProjectilePicture);
  activity::LoadPictures(form.PicBase, BasePicture);
  activity::HideAll(form.PicTarget, form.PicProjectile, form.PicBase);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* gun = form.PicBase[i];
    PictureBox* bullet = form.PicProjectile[i];
    activity::HangInColumn(form.PicTarget[i], i);
    activity::StandInColumn(gun, i);
    // Level with the gun's top, which is also the height at which AnimateDuck ends the bullet's
    // fall.
    bullet->SetTop(gun->Top());
    activity::CentreOnColumn(bullet, i);
    // The shift must follow the centring, which sets the left edge afresh and would wipe it out.
    bullet->SetLeft(bullet->Left() + ObjectOffset2[i]);
  }
  activity::PlaceColumnBars(form);
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicTarget[i]->show();
    form.PicProjectile[i]->show();
    form.PicBase[i]->show();
    form.PicBase[i]->BringToFront();  // the bullet waits hidden behind its gun
  }
}

// The pick arrives by reference and is ScanPos itself, not a copy. Bullet and gun are looked up
// once at the start, while the later uses of i read its current value.
void AnimateDuck(FormAnimation& form, int16_t& i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* bullet = form.PicProjectile[i];
  PictureBox* gun = form.PicBase[i];

  Sound::PlayWav(SoundGo[i], "DONT_LOOP");
  activity::RiseToUnderside(form, bullet, form.PicTarget[i]);
  Sound::StopWav();
  // Loops because the ten passes through the target's frames set the length, not the sound;
  // StopWav ends it after the last pass.
  Sound::PlayWav(SoundHit[i], "LOOP");
  for (int spin = 1; spin <= 10; ++spin) form.AnimateTargetFrames(i);
  Sound::StopWav();
  Sound::PlayWav("ray_cruise.wav", "LOOP");
  // Falls until the bullet's top is level with the gun's again, so it finishes where
  // PlaceDuckScene put it.
  activity::MoveWhile(form, bullet, 0, 1, [&] { return bullet->Top() < gun->Top(); }, 2);
  Sound::StopWav();
  form.Pump();
  Sound::PlayWavWait("zemi_silence_half_sec", "DONT_LOOP");

  frame.MarkDone();
  frame.CountActivation();
  Sound::StopWav();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgain();
  form.OutlineBase(i);
  frame.Finish();
}
