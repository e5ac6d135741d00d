#include <benchmark/benchmark.h>

#include <QApplication>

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
#include "activities/scene_layout.h"
#include "activities/shooting_gallery.h"
#include "activities/wheel.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/form_animation.h"
#include "support/activity_stage.h"
#include "support/park_harness.h"

// With AnimationSpeed 0 the time is the drawing and the pumps alone.

// One whole animation of object `i` of three, its scene laid out afresh outside the timing,
// on the test stage, whose clock moves 10 ms per pump: a frame hold or a timed wait costs
// pumps, not its seconds. The counter gives the pumps of one animation.
template <typename Index>
void TimeOneAnimation(benchmark::State& state, void (*setup)(FormAnimation&), void (*animate)(FormAnimation&, Index),
                      int16_t i) {
  ActivityStage stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage.LayOut(setup);
    const int pumpsBefore = stage.pumps;
    int16_t object = i;
    state.ResumeTiming();
    animate(*stage.form, object);
    state.counters["pumps"] = stage.pumps - pumpsBefore;
  }
}

static void BM_ClownFirstObject(benchmark::State& state) { TimeOneAnimation(state, SetupClown, AnimateClown, 1); }
BENCHMARK(BM_ClownFirstObject)->Unit(benchmark::kMillisecond);

static void BM_CansFirstObject(benchmark::State& state) { TimeOneAnimation(state, SetupCans, AnimateCans, 1); }
BENCHMARK(BM_CansFirstObject)->Unit(benchmark::kMillisecond);

static void BM_BalloonFirstObject(benchmark::State& state) { TimeOneAnimation(state, SetupBalloon, AnimateBalloon, 1); }
BENCHMARK(BM_BalloonFirstObject)->Unit(benchmark::kMillisecond);

static void BM_PopcornFirstObject(benchmark::State& state) { TimeOneAnimation(state, SetupPopcorn, AnimatePopcorn, 1); }
BENCHMARK(BM_PopcornFirstObject)->Unit(benchmark::kMillisecond);
static void BM_RayGunsFirstObject(benchmark::State& state) { TimeOneAnimation(state, SetupRayGun, AnimateRayGun, 1); }
BENCHMARK(BM_RayGunsFirstObject)->Unit(benchmark::kMillisecond);
static void BM_BumperCarsFirstObject(benchmark::State& state) {
  TimeOneAnimation(state, SetupBumperCar, AnimateBumperCar, 1);
}
BENCHMARK(BM_BumperCarsFirstObject)->Unit(benchmark::kMillisecond);
static void BM_BowlingFirstObject(benchmark::State& state) { TimeOneAnimation(state, SetupBowling, AnimateBowling, 1); }
BENCHMARK(BM_BowlingFirstObject)->Unit(benchmark::kMillisecond);
// A fall step raises the fish and the water over the falling ball.
static void BM_DolphinFirstObject(benchmark::State& state) { TimeOneAnimation(state, SetupDolphin, AnimateDolphin, 1); }
BENCHMARK(BM_DolphinFirstObject)->Unit(benchmark::kMillisecond);

// Every step raises the loop over the car.
static void BM_RollerCoasterFirstObject(benchmark::State& state) {
  TimeOneAnimation(state, SetupRollerCoaster, AnimateRollerCoaster, 1);
}
BENCHMARK(BM_RollerCoasterFirstObject)->Unit(benchmark::kMillisecond);

static void BM_ShootingGallerySecondObject(benchmark::State& state) { TimeOneAnimation(state, SetupDuck, AnimateDuck, 2); }
BENCHMARK(BM_ShootingGallerySecondObject)->Unit(benchmark::kMillisecond);

static void BM_IceCreamSecondObject(benchmark::State& state) {
  TimeOneAnimation(state, SetupIceCream, AnimateIceCream, 2);
}
BENCHMARK(BM_IceCreamSecondObject)->Unit(benchmark::kMillisecond);

static void BM_LightBulbsSecondObject(benchmark::State& state) { TimeOneAnimation(state, SetupBulb, AnimateBulb, 2); }
BENCHMARK(BM_LightBulbsSecondObject)->Unit(benchmark::kMillisecond);

// Over the pipes, off the right edge and back into the pipes, with the second's wait between.
static void BM_MotorcycleFirstObject(benchmark::State& state) {
  TimeOneAnimation(state, SetupMotorcycle, AnimateMotorcycle, 1);
}
BENCHMARK(BM_MotorcycleFirstObject)->Unit(benchmark::kMillisecond);

// The seesaw's twenty frame holds cost pumps here; in the park they take a fixed 0.2 s of real
// time whatever the speed.
static void BM_RingTheBellFirstObject(benchmark::State& state) { TimeOneAnimation(state, SetupBell, AnimateBell, 1); }
BENCHMARK(BM_RingTheBellFirstObject)->Unit(benchmark::kMillisecond);

// The washes of all three cars: each drives through the station to the right edge.
static void BM_CarWashThreeCars(benchmark::State& state) {
  ParkFolder folder;
  FormAnimation form;
  ShowStageWithoutPark(&form);
  Options::AnimationSpeed = 0;
  Options::AccessMethod = Options::StepScanning;
  Options::MusicOption = Options::Off;
  Globvars::FieldSize = 3;
  for (auto _ : state) {
    state.PauseTiming();
    form.ClearStage();
    activity::LayoutRows({{0.33, 0.66, 0.99}, {0.4, 0.85}, 0.5});
    NameCarWashMedia();
    activity::CoverScreen(form);
    PlaceCarWashScene(form);
    state.ResumeTiming();
    for (int16_t i = 1; i <= 3; ++i) AnimateCarWash(form, i);
  }
}
BENCHMARK(BM_CarWashThreeCars)->Unit(benchmark::kMillisecond);

// One full forward turn of the six ferris cars: 2,160 placements, pumps and rim lines.
static void BM_WheelTurn(benchmark::State& state) {
  TestProgramFolder folder;
  FormAnimation form;
  ShowStageWithoutPark(&form);
  init_arrays();
  Options::AnimationSpeed = 0;
  Globvars::WheelRadius = 200;
  Globvars::WheelLeft = 412;
  Globvars::WheelTop = 284;
  for (int car = 1; car <= 6; ++car) {
    form.PicTarget[car]->SetWidth(100);
    form.PicTarget[car]->SetHeight(100);
    form.PicTarget[car]->show();
  }
  for (auto _ : state) TurnWheelForward(form);
}
BENCHMARK(BM_WheelTurn)->Unit(benchmark::kMillisecond);

// The ferris wheel's third button: a forward and a backward turn, 4,326 placements, pumps and
// rim lines, on the scene the activity lays out.
static void BM_FerrisWheelBothWays(benchmark::State& state) {
  init_arrays();
  TimeOneAnimation(state, SetupFerrisWheel, AnimateFerrisWheel, 3);
}
BENCHMARK(BM_FerrisWheelBothWays)->Unit(benchmark::kMillisecond);
