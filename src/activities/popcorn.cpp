#include "activities/popcorn.h"

#include <QRect>

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

// Where a bag stands and its size, rounded half to even, to give it back at the end.
QRect HomeOf(const PictureBox* bag) {
  return QRect(activity::StartOf(bag), QSize(activity::RoundedToPixel(bag->Width()), activity::RoundedToPixel(bag->Height())));
}

// The popcorn waits inside the cart, its bottom on the cart's bottom edge, under the chute.
// One cart and one popcorn serve every bag, wherever the cart stands now.
void PutPopcornUnderTheChute(FormAnimation& form) {
  PictureBox* machine = form.PicTarget[1];
  PictureBox* popcorn = form.PicRocket[1];
  popcorn->SetTop(activity::BottomEdge(machine) - popcorn->Height());
  popcorn->SetLeft(popcorn->Width() / 2 + machine->Left() + ObjectOffset[1]);
}

// Bag 1 at the left edge, each further bag 40 px right of the one before, a thin bar 20 px
// left of it, as high as the bag.
void PlaceBagsAndBars(FormAnimation& form) {
  form.PicProjectile[1]->Move(10, 5);
  for (int i = 2; i <= FieldSize; ++i) {
    const PictureBox* before = form.PicProjectile[i - 1];
    PictureBox* bag = form.PicProjectile[i];
    bag->Move(activity::RightEdge(before) + 40, 5);
    PictureBox* bar = form.PicDivide[i];
    bar->Move(bag->Left() - 20, 1);
    bar->SetWidth(6);
    bar->SetHeight(bag->Height());
    bar->show();
  }
}

}  // namespace

void SetupPopcorn(FormAnimation& form) {
  form.ClearStage();
  form.SetClickProjectile();
  for (int i = 1; i <= 3; ++i) ObjectOffset[i] = -55;
  NamePopcornMedia();
  RunPopcorn(form);
}

void NamePopcornMedia() {
  const char* colours[] = {"blue", "red", "green"};
  for (int i = 1; i <= 3; ++i) {
    const QString colour = colours[i - 1];
    TargetPicture[i] = "popcorn_new_machine.jpg";
    RocketPicture[i] = "popcorn_falling.jpg";
    ProjectilePicture[i] = "popcorn_bag_" + colour + ".jpg";
    SecondMedia[i] = "popcorn_bag_filled_" + colour + ".jpg";
    MotionPicture[i] = "popcorn_butter.jpg";
    ExtraPicture[i] = "popcorn_butter_jar.jpg";
  }
}

void RunPopcorn(FormAnimation& form) {
  activity::CoverScreen(form);
  PlacePopcornScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Projectile,
                                   [&form](int16_t& pick) { AnimatePopcorn(form, pick); },
                                   "barker_that_was_great.wav"});
}

void PlacePopcornScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  PictureBox* machine = form.PicTarget[1];
  activity::LoadPictures(form.PicTarget, TargetPicture, 1);
  activity::LoadPictures(form.PicRocket, RocketPicture, 1);
  activity::LoadPictures(form.PicProjectile, ProjectilePicture);
  // The filled copies keep the size of their filled bags whatever they show later.
  for (int i = 1; i <= 3; ++i) activity::LoadKeepingItsSize(form.PicScenery2[i], SecondMedia[i]);
  activity::HideAll(form.PicTarget, form.PicRocket, form.PicProjectile);
  machine->Move(W - machine->Width() - 20, 10);
  PutPopcornUnderTheChute(form);
  PlaceBagsAndBars(form);
  machine->show();
  for (int i = 1; i <= FieldSize; ++i) form.PicProjectile[i]->show();
}

void AnimatePopcorn(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* bag = form.PicProjectile[i];
  PictureBox* machine = form.PicTarget[1];  // and, while it butters, the jar
  PictureBox* popcorn = form.PicRocket[1];  // and then the butter
  const float H = ScreenHeightPx;
  // After the first bag the cart rests at Top 2, not 10: the popcorn starts from there.
  PutPopcornUnderTheChute(form);
  const QRect home = HomeOf(bag);

  // Down to the bottom edge, then across under the chute.
  Sound::PlayWav("popcorn_power.wav", "LOOP");
  activity::MoveWhile(form, bag, 0, 1, [&] { return activity::BottomEdge(bag) < H; });
  activity::MoveWhile(form, bag, 1, 0, [&] { return bag->Left() < popcorn->Left(); });
  Sound::StopWav();

  // The popcorn pours out of the chute into the bag: behind the bag, the cart in front of both.
  popcorn->show();
  bag->BringToFront();
  machine->BringToFront();
  Sound::PlayWav("popcorn_fasttalk.wav", "LOOP");
  activity::MoveWhile(form, popcorn, 0, 1, [&] { return bag->Top() - 60 > popcorn->Top(); });
  Sound::StopWav();

  // The bag is full: the filled picture stands on the same bottom edge.
  const int16_t bottom = activity::RoundedToPixel(activity::BottomEdge(bag));
  bag->LoadPicture(platform::ProgramPath(SecondMedia[i]));
  bag->SetTop(bottom - bag->Height());
  popcorn->hide();
  form.Pump();

  // The cart rises off the screen and comes back down as the butter jar.
  Sound::PlayWav("popcorn_power.wav", "LOOP");
  activity::MoveWhile(form, machine, 0, -1, [&] { return activity::BottomEdge(machine) > 0; });
  machine->LoadPicture(platform::ProgramPath(ExtraPicture[1]));
  activity::MoveWhile(form, machine, 0, 1, [&] { return bag->Top() - 30 > activity::BottomEdge(machine); });

  // A drop of butter leaves the spout and falls into the bag, behind it.
  popcorn->LoadPicture(platform::ProgramPath(MotionPicture[1]));
  popcorn->Move(machine->Left() + 72, activity::BottomEdge(machine) - popcorn->Height());
  machine->BringToFront();
  popcorn->show();
  bag->BringToFront();
  Sound::StopWav();
  Sound::PlayWav("popcorn_add_butter.wav", "LOOP");
  activity::MoveWhile(form, popcorn, 0, 1, [&] { return popcorn->Top() < bag->Top(); }, 2);
  Sound::StopWav();
  popcorn->hide();
  form.Pump();

  // The jar rises away quickly, and the bag goes home: back along the bottom, then up until
  // it stands one bag height below the top, where a filled copy of it stays.
  Sound::PlayWav("popcorn_music1.wav", "LOOP");
  activity::MoveWhile(form, machine, 0, -1, [&] { return activity::BottomEdge(machine) > 0; }, 0.1);
  Sound::StopWav();
  Sound::PlayWav("popcorn_music2.wav", "DONT_LOOP");
  activity::MoveWhile(form, bag, -1, 0, [&] { return bag->Left() > home.left(); });
  activity::MoveWhile(form, bag, 0, -1, [&] { return bag->Top() > bag->Height(); });
  PictureBox* copy = form.PicScenery2[i];
  copy->Move(bag->Left(), bag->Top());
  copy->show();

  // The cart comes back down, to rest 2 px from the top.
  Sound::StopWav();
  Sound::PlayWav("popcorn_music1.wav", "LOOP");
  machine->LoadPicture(platform::ProgramPath(TargetPicture[1]));
  activity::MoveWhile(form, machine, 0, 1, [&] { return machine->Top() < 2; });
  Sound::StopWav();
  popcorn->LoadPicture(platform::ProgramPath(RocketPicture[1]));

  frame.CountActivation();
  frame.MarkDone();
  Sound::StopWav();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgainAround(home);
  // Home again, in the box of the empty bag, still filled.
  bag->hide();
  bag->SetWidth(home.width());
  bag->SetHeight(home.height());
  bag->SetTop(home.top());
  bag->SetLeft(home.left());
  activity::DrawBlackBox(bag);
  form.OutlineProjectile(i);
  bag->BringToFront();
  bag->show();
  frame.Finish();
}
