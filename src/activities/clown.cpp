/*
 * Plays a water-gun game in which a jet fills a head until it pops and a cart delivers a prize.
 * Setup writes the offsets, row heights and media names to shared arrays, from which the run loads
 * and places the pictures before it hands over to the choice cycle. The cycle passes the picked
 * row to the animation, which shows the boxes the scene kept hidden and moves them on from their
 * waiting places. The gun stays where it is throughout, so it can be outlined at the end without
 * being put back.
 */
#include "activities/clown.h"

#include <algorithm>

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

const activity::Fractions RowLines{{0.33, 0.66, 0.99}, {0.25, 0.7}, 0.5};
const char* const PrizeCart = "prizes.jpg";
const char* const CartSound = "popcorn_move.wav";

// The jet's right-hand corners are cut off, so that its end looks rounded.
void RoundJetEnd(PictureBox* jet) {
  const float w = jet->Width();
  const float h = jet->Height();
  for (int j = 0; j <= 4; ++j) {
    // Each pass draws a slanted line one pixel further in, so the five fill a small triangle in
    // both corners. On a jet 100 wide the last upper line runs from (96, 0) to (100, 4).
    jet->DrawLine(QPointF(w - j, 0), QPointF(w, j), Qt::black);
    jet->DrawLine(QPointF(w - j, h), QPointF(w, h - j), Qt::black);
  }
}

}  // namespace

void SetupClown(FormAnimation& form) {
  form.ClearStage();
  form.SetClickBase();
  // The jet's top lies this far below the gun's top.
  for (int i = 1; i <= 3; ++i) ObjectOffset[i] = 21;
  activity::LayoutRows(RowLines);
  NameClownMedia();
  RunClown(form);
}

void NameClownMedia() {
  const char* guns[] = {"red", "purple", "blue"};
  const char* heads[] = {"purple", "yellow", "red"};
  for (int i = 1; i <= 3; ++i) {
    // The name is kept without a number: the first picture adds 1.jpg to it, and the animation
    // asks for the frames 1 to 9 by number.
    const QString head = QString("clown_head_") + heads[i - 1];
    BasePicture[i] = QString("clown_gun_") + guns[i - 1] + ".jpg";
    RocketPicture[i] = "clown_water.jpg";
    ProjectilePicture[i] = QString("clown_prize%1.jpg").arg(i);
    TargetPicture[i] = head + "1.jpg";
    TargetFrames[i] = head;
    SecondMedia[i] = "clown_pop.wav";
    SoundGo[i] = "clown_water.wav";
    SoundBack[i] = "clown_prize.wav";
    SoundHit[i] = "clown_won.wav";
  }
}

void RunClown(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceClownScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Base,
                                   [&form](int16_t& pick) { AnimateClown(form, pick); },
                                   "barker_enjoy_prize.wav"});
}

void PlaceClownScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  activity::LoadPictures(form.PicBase, BasePicture);
  for (int i = 1; i <= 3; ++i) form.PicPrize[i]->LoadPicture(platform::ProgramPath(PrizeCart));
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  activity::LoadPictures(form.PicProjectile, ProjectilePicture);
  activity::HideAll(form.PicBase, form.PicPrize, form.PicTarget, form.PicRocket, form.PicProjectile);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* head = form.PicTarget[i];
    PictureBox* gun = form.PicBase[i];
    PictureBox* jet = form.PicRocket[i];
    PictureBox* prize = form.PicProjectile[i];
    PictureBox* cart = form.PicPrize[i];
    // Each position builds on the one before: the head on the row's line, the gun on the head's
    // top, the jet on the gun's right edge. Moving one of them earlier would use a stale position.
    head->Move(W - head->Width(), RowY[i] - head->Height());
    gun->Move(5, head->Top() + 43);
    const float muzzle = activity::RightEdge(gun);
    jet->Move(muzzle, gun->Top() + ObjectOffset[i]);
    // The jet reaches 30 pixels into the head; odd artwork could leave no room for it.
    jet->SetWidth(std::max(0.0f, head->Left() + 30 - muzzle));
    jet->BringToFront();
    // Only the height is set here; the prize gets its left edge from the cart once that has rolled
    // in.
    prize->SetTop(RowY[i] - prize->Height());
    cart->Move(W + 1, activity::BottomEdge(head) - cart->Height());
    cart->BringToFront();
  }
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicBase[i]->show();
    form.PicTarget[i]->show();
    form.PicRocket[i]->hide();
  }
  for (int i = 1; i <= FieldSize; ++i) {
    activity::ShowLaneLine(form, i, activity::BottomEdge(form.PicTarget[i]));
  }
}

void AnimateClown(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* jet = form.PicRocket[i];
  PictureBox* cart = form.PicPrize[i];
  PictureBox* prize = form.PicProjectile[i];
  const float W = ScreenWidthPx;

  Sound::PlayWav(SoundGo[i], "LOOP");
  jet->show();
  // The corners are drawn after the jet is shown and before the events are pumped.
  RoundJetEnd(jet);
  jet->BringToFront();
  form.Pump();
  for (int16_t n = 1; n <= 8; ++n) form.ShowTargetFrame(i, n, 0.25);  // the head swells
  jet->hide();
  form.Pump();
  Sound::StopWav();

  Sound::PlayWavWait(SecondMedia[i], "DONT_LOOP");  // the pop
  Sound::PlayWavWait(SoundHit[i], "DONT_LOOP");     // the win
  Sound::StopWav();
  // The ninth frame is held back until both sounds have been waited for, so the burst head
  // replaces the swollen one after them.
  form.ShowTargetFrame(i, 9, 0);
  form.Pump();

  Sound::StopWav();
  Sound::PlayWav(CartSound, "LOOP");
  cart->show();
  // The cart waits just past the right edge and comes in until its own right edge meets the
  // screen's. A cart 300 wide on a screen 1200 wide stops with its left edge near 900.
  activity::MoveWhile(form, cart, -1, 0, [&] { return activity::RightEdge(cart) > W; }, 3);
  Sound::StopWav();
  Sound::PlayWav(SoundBack[i], "DONT_LOOP");
  cart->BringToFront();
  // The prize appears at the cart's left edge, behind the raised cart, and so seems to slide out
  // of it. On that same screen it travels from about 900 to 400.
  prize->SetLeft(cart->Left());
  prize->show();
  activity::MoveWhile(form, prize, -1, 0, [&] { return prize->Left() > W / 3; });
  Sound::StopWav();
  Sound::PlayWav(CartSound, "LOOP");
  // The cart leaves again until its left edge is at W, which takes it wholly off the screen.
  activity::MoveWhile(form, cart, 1, 0, [&] { return cart->Left() < W; }, 3);

  Sound::StopWav();
  frame.MarkDone();
  frame.CountActivation();
  form.Pump();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgain();
  form.OutlineBase(i);
  frame.Finish();
}
