/*
 * Plays one shot per pick: a bolt crosses to the rocket, the rocket crosses to the right edge, and
 * the planet there goes through its explosion. Setup writes offsets, row tops and file names into
 * shared Globvars arrays, placing the scene turns them into box positions, and the choice cycle
 * calls the animation with the picked row. The animation relies on the positions and the stacking
 * order left by the placing.
 */
#include "activities/ray_guns.h"

#include <cmath>

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

// The guns' tops.
const activity::Fractions GunRows{{0.1, 0.4, 0.7}, {0.15, 0.6}, 0.4};
// The bolt flies this far below the gun's top; the planet stands this far above it.
const int16_t BoltBelowGunTop = 20;
const float PlanetAboveGunTop = 30;
// The planet's explosion: each of its frames held so many seconds.
const double ExplosionFrameHold = 0.2;

}  // namespace

void SetupRayGun(FormAnimation& form) {
  form.ClearStage();
  form.SetClickBase();
  // PlaceRayGunScene reads both offsets, so they are set before the run starts. The 0 puts the
  // rocket's top level with the gun's.
  for (int i = 1; i <= 3; ++i) {
    ObjectOffset[i] = BoltBelowGunTop;
    TargetTopOffset[i] = 0;
  }
  activity::LayoutRows(GunRows);
  NameRayGunMedia();
  RunRayGun(form);
}

void NameRayGunMedia() {
  const char* rockets[] = {"red", "blue", "green"};
  const char* planets[] = {"ray_moon", "ray_saturn", "ray_earth"};
  for (int i = 1; i <= 3; ++i) {
    const QString rocket = QString("ray_rocket_") + rockets[i - 1];
    BasePicture[i] = "ray_gun.jpg";
    RocketPicture[i] = "ray_bullet.jpg";
    TargetPicture[i] = rocket + "1.jpg";    // on its launch pad
    Scenery1Picture[i] = rocket + "3.jpg";  // blasting off
    Scenery2Picture[i] = QString(planets[i - 1]) + "1.jpg";
    Scenery2Frames[i] = planets[i - 1];
  }
}

void RunRayGun(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceRayGunScene(form);
  // Framing a gun brings its rocket to the front first, then the gun over its frame.
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Base,
                                   [&form](int16_t& pick) { AnimateRayGun(form, pick); },
                                   "barker_good_job.wav",
                                   {},
                                   [&form](int k) { form.PicTarget[k]->BringToFront(); }});
}

void PlaceRayGunScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  activity::LoadPictures(form.PicBase, BasePicture);
  for (int i = 1; i <= 3; ++i) activity::LoadKeepingItsSize(form.PicScenery2[i], Scenery2Picture[i]);
  activity::HideAll(form.PicTarget, form.PicRocket, form.PicBase, form.PicScenery2);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* gun = form.PicBase[i];
    PictureBox* bolt = form.PicRocket[i];
    PictureBox* planet = form.PicScenery2[i];
    gun->Move(3, RowY[i]);
    bolt->SetWidth(gun->Width());
    // Bolt and gun now have the same width, so their left edges coincide: with a gun 120 px wide
    // at 3, the bolt goes to 123 - 120 = 3.
    bolt->Move(activity::RightEdge(gun) - bolt->Width(), gun->Top() + ObjectOffset[i]);
    form.PicTarget[i]->Move(std::floor(ScreenWidthPx * 0.5), static_cast<int16_t>(RowY[i] + TargetTopOffset[i]));
    planet->Move(W - planet->Width(), gun->Top() - PlanetAboveGunTop);
  }
  for (int i = 1; i <= FieldSize; ++i) {
    for (PictureBox* shown : {form.PicTarget[i], form.PicRocket[i], form.PicBase[i], form.PicScenery2[i]}) {
      shown->show();
    }
    form.PicTarget[i]->BringToFront();
    form.PicBase[i]->BringToFront();  // the bolt waits hidden behind its gun
  }
}

void AnimateRayGun(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* bolt = form.PicRocket[i];
  PictureBox* rocket = form.PicTarget[i];
  PictureBox* planet = form.PicScenery2[i];
  const float W = ScreenWidthPx;

  Sound::PlayWav("ray_shoot.wav", "LOOP");
  // The bolt stops only when its left edge reaches the rocket's, so it slides behind the rocket,
  // which was raised above it when the scene was placed. From 3 to a rocket at 500 that is 497
  // steps.
  activity::MoveWhile(form, bolt, 1, 0, [&] { return bolt->Left() < rocket->Left(); });
  bolt->hide();
  rocket->LoadPicture(platform::ProgramPath(Scenery1Picture[i]));
  // Lets the blast-off picture appear before the next sound blocks.
  form.Pump();
  Sound::StopWav();
  Sound::PlayWavWait("ray_blast.wav", "LOOP");  // a blocking play ends after one play
  Sound::StopWav();

  Sound::PlayWav("ray_cruise.wav", "LOOP");
  planet->BringToFront();
  // Ends with the rocket's left edge one pixel past the screen's width, so the whole rocket is out
  // of view before the explosion starts.
  activity::MoveWhile(form, rocket, 1, 0, [&] { return rocket->Left() < W + 1; });
  Sound::StopWav();
  Sound::PlayWav("ray_big_explode.wav", "LOOP");
  form.AnimateScenery2Frames(i, ExplosionFrameHold);
  // Bolt and planet are now hidden and the rocket is off the screen; nothing below puts them back,
  // so the gun is left alone in its row.
  planet->hide();
  Sound::StopWav();

  frame.MarkDone();
  frame.CountActivation();
  frame.CountPress();
  frame.ShowScanAgain();  // the gun has not moved: its frames fit as they are
  frame.ShowTouchScanAgain();
  // The gun is the control, so SetClickBase, ChoiceControl::Base and this outline must go on
  // naming the same kind of box.
  form.OutlineBase(i);
  frame.Finish();
}
