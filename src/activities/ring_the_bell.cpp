#include "activities/ring_the_bell.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

// The tower stands on the line x = 100: the bell hangs from it, the pole runs down it, and
// the puck rests on the seesaw centred on it.
constexpr float TowerLine = 100;

// The eight sounds, by the element of BellSounds that holds each.
enum BellSound { Hit = 1, Drop, Push, Fall, Seesaw, Puck, Ring, Away };

const QString& SoundOf(BellSound sound) { return BellSounds[sound]; }

void ShowRaised(PictureBox* box) {
  box->show();
  box->BringToFront();
}

}  // namespace

void SetupBell(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  NameBellMedia();
  RunBell(form);
}

void NameBellMedia() {
  BasePicture[1] = "com_seesaw1.jpg";
  BaseFrames[1] = "com_seesaw";
  TargetPicture[1] = "bell_bell.jpg";
  ProjectilePicture[1] = "bell_projectile.jpg";
  Scenery1Picture[1] = "bell_ledge.jpg";
  Scenery2Picture[1] = "bell_pusher.jpg";
  const char* balls[] = {"yellow", "blue", "red"};
  for (int i = 1; i <= 3; ++i) {
    const QString ball = QString("bell_ball_") + balls[i - 1];
    RocketPicture[i] = ball + ".jpg";
    MotionPicture[i] = ball + "_motion.jpg";
  }
  const char* sounds[] = {"hit", "drop", "push", "fall", "seesaw", "proj", "ring", "away"};
  for (int n = 1; n <= 8; ++n) BellSounds[n] = QString("bell_") + sounds[n - 1] + ".wav";
}

void RunBell(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceBellScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Rocket,
                                   [&form](int16_t& pick) { AnimateBell(form, pick); },
                                   "barker_good_job.wav"});
}

void PlaceBellScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  const float H = ScreenHeightPx;
  PictureBox* seesaw = form.PicBase[1];
  PictureBox* bell = form.PicTarget[1];
  PictureBox* puck = form.PicProjectile[1];
  PictureBox* pole = form.PicDivide[1];
  PictureBox* ledge = form.PicScenery1[1];
  PictureBox* pusher = form.PicScenery2[1];

  activity::LoadPictures(form.PicBase, BasePicture, 1);
  activity::LoadPictures(form.PicTarget, TargetPicture, 1);
  activity::LoadPictures(form.PicProjectile, ProjectilePicture, 1);
  activity::LoadKeepingItsSize(ledge, Scenery1Picture[1]);
  activity::LoadKeepingItsSize(pusher, Scenery2Picture[1]);
  activity::LoadPictures(form.PicRocket, RocketPicture, FieldSize);
  activity::HideAll(form.PicTarget, form.PicRocket, form.PicProjectile);

  bell->Move(TowerLine - bell->Width() / 2, 10);
  pole->Move(TowerLine, 10);
  pole->SetWidth(3);
  pole->SetHeight(H);
  seesaw->Move(bell->Left() + 30, H - seesaw->Height());
  puck->Move(pole->Left() - puck->Width() / 2, seesaw->Top() - puck->Height());
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* ball = form.PicRocket[i];
    ball->Move((ball->Width() + 8) * i + activity::RightEdge(seesaw) - ball->Width() / 2, 8);
  }
  PictureBox* firstBall = form.PicRocket[1];
  ledge->Move(firstBall->Left(), H / 2 - ledge->Height());
  // Level with the middle of a ball resting on the ledge, beyond the right edge.
  pusher->Move(W + 1, ledge->Top() - firstBall->Height() / 2 - pusher->Height() / 2);

  ShowRaised(seesaw);
  ShowRaised(bell);
  ShowRaised(puck);
  pole->show();
  ledge->show();
  pusher->show();
  for (int i = 1; i <= FieldSize; ++i) ShowRaised(form.PicRocket[i]);
}

void AnimateBell(FormAnimation& form, int16_t& i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* ball = form.PicRocket[i];
  PictureBox* seesaw = form.PicBase[1];
  PictureBox* bell = form.PicTarget[1];
  PictureBox* puck = form.PicProjectile[1];
  PictureBox* ledge = form.PicScenery1[1];
  PictureBox* pusher = form.PicScenery2[1];
  const QPoint start = activity::StartOf(ball);
  const float W = ScreenWidthPx;

  // Onto the ledge, and the pusher comes in until it touches the ball.
  Sound::PlayWav(SoundOf(Drop), "DONT_LOOP");
  activity::MoveWhile(form, ball, 0, 1, [&] { return activity::BottomEdge(ball) < ledge->Top(); });
  Sound::StopWav();
  Sound::PlayWav(SoundOf(Push), "LOOP");
  activity::MoveWhile(form, pusher, -1, 0, [&] { return activity::RightEdge(ball) < pusher->Left(); });
  Sound::StopWav();

  // Knocked off the ledge, rolling, until its right edge is 30 px left of the ledge; then it
  // falls onto the seesaw's right end.
  ball->LoadPicture(platform::ProgramPath(MotionPicture[i]));
  Sound::PlayWav(SoundOf(Hit), "DONT_LOOP");
  activity::MoveWhile(form, ball, -1, 0, [&] { return ledge->Left() - 30 < activity::RightEdge(ball); });
  Sound::StopWav();
  ball->LoadPicture(platform::ProgramPath(RocketPicture[i]));
  Sound::PlayWav(SoundOf(Fall), "DONT_LOOP");
  activity::MoveWhile(form, ball, 0, 1, [&] { return activity::BottomEdge(ball) < seesaw->Top(); });
  Sound::StopWav();

  // The seesaw tips and shoots the puck up the pole; the bell rings once it has arrived.
  activity::Flip(form, 1, SoundOf(Seesaw));
  Sound::PlayWav(SoundOf(Puck), "LOOP");
  activity::RiseToUnderside(form, puck, bell);
  Sound::StopWav();
  form.Pump();
  Sound::PlayWavWait(SoundOf(Ring), "DONT_LOOP");
  form.Pump();

  // The puck falls back onto the seesaw, which tips back and throws the ball off the top; the
  // pusher leaves.
  Sound::PlayWav(SoundOf(Puck), "LOOP");
  activity::MoveWhile(form, puck, 0, 1, [&] { return activity::BottomEdge(puck) < seesaw->Top(); });
  Sound::StopWav();
  activity::FlipBack(form, 1, SoundOf(Seesaw));
  Sound::PlayWav(SoundOf(Away), "LOOP");
  activity::MoveWhile(form, ball, 0, -1, [&] { return activity::BottomEdge(ball) > 0; });
  Sound::StopWav();
  Sound::PlayWav(SoundOf(Push), "LOOP");
  activity::MoveWhile(form, pusher, 1, 0, [&] { return pusher->Left() < W; });
  Sound::StopWav();

  frame.MarkDone();
  frame.CountActivation();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgain();
  ball->Move(start.x(), start.y());
  activity::FitFrame(form.PicTouchScan[i], ball->Geometry());
  form.Pump();
  activity::DrawBlackBox(ball);
  form.OutlineRocket(i);
  frame.Finish();
}
