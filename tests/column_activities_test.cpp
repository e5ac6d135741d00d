// The three column scenes that throw something upwards: the Shooting Gallery, the Ice Cream
// Machine and Light the Bulbs. The tables of a pick's sounds and pace take other scenes too.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "activities/animation_frame.h"
#include "activities/balloon.h"
#include "activities/bowling.h"
#include "activities/bumper_cars.h"
#include "activities/cans.h"
#include "activities/car_wash.h"
#include "activities/clown.h"
#include "activities/dolphins.h"
#include "activities/ferris_wheel.h"
#include "activities/ice_cream.h"
#include "activities/light_bulbs.h"
#include "activities/motorcycle.h"
#include "activities/popcorn.h"
#include "activities/ray_guns.h"
#include "activities/ring_the_bell.h"
#include "activities/roller_coaster.h"
#include "activities/shooting_gallery.h"
#include "settings/globvars.h"
#include "stage/form_animation.h"
#include "support/activity_stage.h"
#include "support/media_files.h"

using Globvars::ColumnX;

namespace {

class ColumnActivities : public testing::Test, public ActivityStage {};

struct Scene {
  const char* name;
  void (*setup)(FormAnimation&);
};

// A sound as the effect journal records it.
struct Played {
  QString name, mode;
  bool blocking;
  bool operator==(const Played&) const = default;
};

void PrintTo(const Played& p, std::ostream* out) {
  *out << p.name.toStdString() << " " << p.mode.toStdString() << (p.blocking ? " blocking" : "");
}

// An animation that takes the object's number by reference, called with a copy of it.
template <auto animate>
void ByValue(FormAnimation& form, int16_t i) {
  animate(form, i);
}

}  // namespace

// Column centres on a 1024-pixel screen, and the bars whose left edge stands exactly midway
// between two centres (358.5, not 358).
TEST_F(ColumnActivities, ColumnsAndBarsFollowTheField) {
  struct Case {
    Scene scene;
    int16_t field;
    std::vector<int16_t> centres;
    std::vector<float> bars;  // of PicDivide(2), (3)
  };
  const Scene duck{"gallery", SetupDuck}, iceCream{"ice cream", SetupIceCream}, bulbs{"bulbs", SetupBulb};
  const Case cases[] = {
      {duck, 3, {205, 512, 819}, {358.5f, 665.5f}},     {duck, 2, {307, 717}, {512}},
      {duck, 1, {512}, {}},                             {iceCream, 3, {205, 512, 819}, {358.5f, 665.5f}},
      {iceCream, 2, {256, 768}, {512}},                 {iceCream, 1, {512}, {}},
      {bulbs, 3, {205, 512, 819}, {358.5f, 665.5f}},    {bulbs, 2, {256, 717}, {486.5f}},
      {bulbs, 1, {512}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scene.name << ", field " << c.field);
    LayOut(c.scene.setup, c.field);
    for (int i = 1; i <= c.field; ++i) {
      EXPECT_EQ(ColumnX[i], c.centres[i - 1]) << "column " << i;
      EXPECT_EQ(form->PicBase[i]->Left() + form->PicBase[i]->Width() / 2, ColumnX[i]) << "launcher or gun " << i;
      EXPECT_EQ(form->PicTarget[i]->Top(), 10) << i;
    }
    for (int i = 2; i <= 3; ++i) {
      PictureBox* bar = form->PicDivide[i];
      const bool shown = i - 2 < static_cast<int>(c.bars.size());
      ASSERT_EQ(bar->isVisible(), shown) << "bar " << i;
      if (!shown) continue;
      EXPECT_EQ(bar->Left(), c.bars[i - 2]) << "bar " << i;
      EXPECT_EQ(bar->Geometry().size(), QSizeF(6, 768)) << "bar " << i;
    }
  }
}

// Each pick's sounds in order, with their mode and whether the animation waits for them; the
// stop sound between them is left out. A wrong mode changes the timing and what a missing file
// does.
TEST_F(ColumnActivities, APickPlaysItsSoundsInOrder) {
  struct Case {
    Scene scene;
    void (*animate)(FormAnimation&, int16_t);
    std::vector<Played> sounds;
  };
  const auto Once = [](const char* name) { return Played{name, "DONT_LOOP", false}; };
  const auto Loop = [](const char* name) { return Played{name, "LOOP", false}; };
  const auto Wait = [](const char* name) { return Played{name, "DONT_LOOP", true}; };
  const Case cases[] = {
      {{"gallery", SetupDuck},
       ByValue<AnimateDuck>,
       {Once("duck_fly.wav"), Loop("duck_spin2.wav"), Loop("ray_cruise.wav"), Wait("zemi_silence_half_sec")}},
      {{"ice cream", SetupIceCream},
       AnimateIceCream,
       {Once("bulb_flipper.wav"), Once("icecream_move.wav"), Loop("icecream_make.wav"), Once("icecream_drop.wav"),
        Once("bulb_flipper.wav")}},
      {{"bulbs", SetupBulb},
       AnimateBulb,
       {Once("bulb_flipper.wav"), Once("bulb_boing.wav"), Wait("bulb_electric.wav"), Wait("zemi_silence_half_sec"),
        Once("bulb_flipper.wav")}},
      {{"popcorn", SetupPopcorn},
       AnimatePopcorn,
       {Loop("popcorn_power.wav"), Loop("popcorn_fasttalk.wav"), Loop("popcorn_power.wav"),
        Loop("popcorn_add_butter.wav"), Loop("popcorn_music1.wav"), Once("popcorn_music2.wav"),
        Loop("popcorn_music1.wav")}},
      // the blast is a blocking play given the loop mode: it plays once
      {{"ray guns", SetupRayGun},
       AnimateRayGun,
       {Loop("ray_shoot.wav"), Played{"ray_blast.wav", "LOOP", true}, Loop("ray_cruise.wav"),
        Loop("ray_big_explode.wav")}},
      {{"bowling", SetupBowling},
       AnimateBowling,
       {Once("bowl_ball.wav"), Once("bowl_pin.wav"), Loop("bell_push.wav"), Once("bowl_ball.wav")}},
      {{"motorcycle", SetupMotorcycle},
       AnimateMotorcycle,
       {Wait("motor_rev.wav"), Loop("motor_go.wav"), Loop("motor_go.wav"), Wait("motor_shatter.wav")}},
      {{"ferris wheel", SetupFerrisWheel}, AnimateFerrisWheel, {Once("ferris_spin.wav")}},
      {{"clown", SetupClown},
       AnimateClown,
       {Loop("clown_water.wav"), Wait("clown_pop.wav"), Wait("clown_won.wav"), Loop("popcorn_move.wav"),
        Once("clown_prize.wav"), Loop("popcorn_move.wav")}},
      {{"cans", SetupCans},
       ByValue<AnimateCans>,
       {Loop("cans_ball.wav"), Once("cans_hit.wav"), Loop("cans_dumptruck.wav"), Loop("cans_dumptruck_push.wav"),
        Once("cans_prize.wav"), Once("cans_prize_machine.wav")}},
      {{"balloon", SetupBalloon},
       ByValue<AnimateBalloon>,
       {Loop("bal_jet.wav"), Wait("bal_balloon_pop.wav"), Wait("zemi_silence_half_sec"), Once("bal_prize.wav"),
        Once("clown_prize.wav"), Once("bal_prize.wav")}},
      {{"bumper cars", SetupBumperCar},
       AnimateBumperCar,
       {Once("bumper_start.wav"), Wait("bumper_rev_more.wav"), Loop("bumper_fast.wav"), Once("bumper_collide.wav"),
        Wait("bumper_rev.wav"), Loop("bumper_move.wav"), Once("bumper_collide.wav"), Once("bumper_boing.wav"),
        Wait("bumper_glass.wav"), Wait("bumper_rev_more.wav"), Loop("bumper_fast.wav"), Once("bumper_collide.wav"),
        Once("bumper_boing.wav"), Wait("bumper_glass.wav")}},
      {{"dolphins", SetupDolphin},
       AnimateDolphin,
       {Once("dolphin_up.wav"), Wait("dolphin_grab.wav"), Loop("dolphin_move.wav"), Wait("dolphin_down.wav"),
        Wait("dolphin_noise_short.wav"), Once("dolphin_boing.wav"), Once("dolphin_boing.wav"),
        Once("dolphin_boing.wav"), Once("dolphin_final_boing.wav"), Loop("ray_cruise.wav"), Wait("dolphin_down.wav")}},
      {{"roller coaster", SetupRollerCoaster},
       AnimateRollerCoaster,
       {Loop("roller_move.wav"), Loop("roller_scream.wav"), Loop("roller_move.wav"), Wait("roller_brake.wav")}},
      {{"bell", SetupBell},
       ByValue<AnimateBell>,
       {Once("bell_drop.wav"), Loop("bell_push.wav"), Once("bell_hit.wav"), Once("bell_fall.wav"), Once("bell_seesaw.wav"),
        Loop("bell_proj.wav"), Wait("bell_ring.wav"), Loop("bell_proj.wav"), Once("bell_seesaw.wav"),
        Loop("bell_away.wav"), Loop("bell_push.wav")}},
      {{"car wash", SetupCarWash},
       AnimateCarWash,
       {Loop("racing_go.wav"), Wait("racing_wash.wav"), Loop("racing_go.wav")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene.name);
    LayOut(c.scene.setup);
    // The object counts as done only once its blocking sounds have ended.
    size_t soundsWhenDone = 0;
    atPump = [&] {
      if (Globvars::ActivatedCount == 1 && soundsWhenDone == 0) soundsWhenDone = Sound::EffectJournal().size();
    };
    Globvars::ActivatedCount = 0;
    c.animate(*form, 2);
    // An animation that counts the object after its last pump is done when it returns.
    if (soundsWhenDone == 0 && Globvars::ActivatedCount == 1) soundsWhenDone = Sound::EffectJournal().size();
    std::vector<Played> played;
    for (const auto& record : Sound::EffectJournal()) {
      if (record.name != "com_stop.wav") played.push_back({record.name, record.mode, record.blocking});
    }
    EXPECT_EQ(played, c.sounds);
    ASSERT_GT(soundsWhenDone, 0u);
    for (size_t k = 0; k < Sound::EffectJournal().size(); ++k) {
      if (Sound::EffectJournal()[k].blocking) {
        EXPECT_LT(k, soundsWhenDone) << "sound " << k << " ends after the count";
      }
    }
    atPump = {};
  }
}

// The pace of each phase of a pick: the delay factors of object 1 of three, as runs of equal
// factors with their lengths in steps (on the 1024 x 768 screen, with the shipped pictures).
// At speed 0 a wrong factor shows nowhere else.
TEST_F(ColumnActivities, APickDelaysEachPhaseByItsFactor) {
  struct Case {
    Scene scene;
    void (*animate)(FormAnimation&, int16_t);
    std::vector<DelayRun> runs;
  };
  const Case cases[] = {
      // the cart in, the prize out, the cart away
      {{"clown", SetupClown}, AnimateClown, {{3, 181}, {1, 503}, {3, 180}}},
      // the shot up, the drop back into the gun
      {{"gallery", SetupDuck}, ByValue<AnimateDuck>, {{1, 458}, {2, 458}}},
      // the roll, the ball dropping to the floor, the bulldozer and the cart
      {{"cans", SetupCans}, ByValue<AnimateCans>, {{1, 761}, {0.25, 64}, {1, 2771}}},
      {{"ray guns", SetupRayGun}, AnimateRayGun, {{1, 1022}}},
      {{"bowling", SetupBowling}, AnimateBowling, {{1, 1884}}},
      // the dart's flight, the board in and out
      {{"balloon", SetupBalloon}, ByValue<AnimateBalloon>, {{1, 787}, {2, 1367}}},
      {{"motorcycle", SetupMotorcycle}, AnimateMotorcycle, {{1, 1806}}},
      // the cone up, the filling, the cone down
      {{"ice cream", SetupIceCream}, AnimateIceCream, {{1, 385}, {5, 60}, {1, 325}}},
      {{"ferris wheel", SetupFerrisWheel}, AnimateFerrisWheel, {{3, 2160}}},
      {{"bulbs", SetupBulb}, AnimateBulb, {{1, 385}}},
      {{"car wash", SetupCarWash}, AnimateCarWash, {{1, 801}}},
      // the leap, the pull, the lift and the three bounces, the throw, the fall
      {{"dolphins", SetupDolphin}, AnimateDolphin, {{1, 337}, {0.5, 530}, {1, 64 + 480}, {1.0 / 6, 494}, {0.5, 558}}},
      // to the loop and into it, off the screen and back to the loop, home
      {{"roller coaster", SetupRollerCoaster}, AnimateRollerCoaster, {{3, 407}, {1, 612 + 612}, {3, 407}}},
      // the cars meet, back off, and crash again into the poles
      {{"bumper cars", SetupBumperCar}, AnimateBumperCar, {{1, 281}, {3, 30}, {1, 892}}},
      // the bag to the chute and the jar to the bag, the butter, the jar away, the bag home
      {{"popcorn", SetupPopcorn}, AnimatePopcorn, {{1, 2838}, {2, 70}, {0.1, 628}, {1, 1519}}},
      {{"bell", SetupBell}, ByValue<AnimateBell>, {{1, 3887}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene.name);
    LayOut(c.scene.setup);
    DelayRecorder delays;
    c.animate(*form, 1);
    EXPECT_EQ(delays.runs, c.runs);
  }
}

// A 60-pixel gun stands with its top at 678 on a 768-pixel screen; a target 80 pixels high
// hanging from 10 stops the bullet with its top at 90, where it is when the spin begins.
TEST_F(ColumnActivities, TheBulletStopsOnTheTargetsBottomEdge) {
  WriteJpeg(folder.Path("duck_gun.jpg"), 100, 60);
  WriteJpeg(folder.Path("duck_smiley1.jpg"), 180, 80);
  LayOut(SetupDuck);
  PictureBox* bullet = form->PicProjectile[1];
  EXPECT_EQ(form->PicBase[1]->Top(), 678);
  float topWhenSpinning = -1;
  atPump = [&] {
    if (topWhenSpinning < 0 && LastEffect() == "duck_spin1.wav") topWhenSpinning = bullet->Top();
  };
  int16_t pick = 1;
  AnimateDuck(*form, pick);
  EXPECT_EQ(topWhenSpinning, 90);
  EXPECT_EQ(bullet->Top(), 678);  // back in its gun
}

// The machine fills the cone for as many steps as the ice cream is high: when the filled cone
// starts down, the ice cream's top is on the machine's bottom edge and the cone's top lies the
// ice cream's height below it.
TEST_F(ColumnActivities, TheIceCreamLeavesTheMachineWhenTheDropBegins) {
  LayOut(SetupIceCream);
  PictureBox* machine = form->PicTarget[1];
  PictureBox* cone = form->PicProjectile[1];
  PictureBox* iceCream = form->PicRocket[1];
  const float coneStart = cone->Top();
  EXPECT_FALSE(iceCream->isVisible());
  std::array<float, 2> lastStep{};  // the ice cream's and the cone's tops at the pump before
  std::array<float, 2> atDrop{-1, -1};
  int fillSteps = 0;
  atPump = [&] {
    const QString sound = LastEffect();
    fillSteps += sound == "icecream_make.wav";
    if (sound == "icecream_drop.wav" && atDrop[0] < 0) atDrop = lastStep;
    lastStep = {iceCream->Top(), cone->Top()};
  };
  AnimateIceCream(*form, 1);
  EXPECT_EQ(atDrop[0], machine->Top() + machine->Height());
  EXPECT_EQ(atDrop[1], atDrop[0] + iceCream->Height());
  EXPECT_EQ(fillSteps, iceCream->Height());
  EXPECT_EQ(cone->Top(), coneStart);
  EXPECT_EQ(iceCream->Top() + iceCream->Height(), cone->Top());
}
