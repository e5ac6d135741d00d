#include <benchmark/benchmark.h>

#include <QApplication>

#include "activities/car_wash.h"
#include "activities/scene_layout.h"
#include "activities/wheel.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/form_animation.h"
#include "support/park_harness.h"

// With AnimationSpeed 0 the time is the drawing and the pumps alone.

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
