#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/picture_box.h"
#include "settings/globvars.h"
#include "stage/session_stats.h"
#include "stage/form_animation.h"
#include "support/media_files.h"
#include "support/park_harness.h"

// One animation step as the activities make it: a 200 x 120 picture moves one pixel and the
// event queue is pumped once (which paints it), on a 1024 x 768 stage. The busy-wait delay
// that follows a step is not part of it. With range(0) = 1 the picture moves behind a
// 300 x 190 one, as a car drives through the wash or a prize slides out of its cart: the
// park's usual case, where every step repaints both.
static void BM_AnimationStep(benchmark::State& state) {
  TestProgramFolder folder;
  WriteJpeg(folder.Path("car.jpg"), 200, 120, QColor(200, 30, 30));
  WriteJpeg(folder.Path("station.jpg"), 300, 190, QColor(30, 30, 200));
  FormAnimation form;
  ShowStageWithoutPark(&form);
  PictureBox* box = form.PicRocket[1];
  box->LoadPicture(folder.Path("car.jpg"));
  box->Move(0, 300);
  box->show();
  if (state.range(0) == 1) {
    PictureBox* cover = form.PicTarget[1];
    cover->LoadPicture(folder.Path("station.jpg"));
    cover->Move(250, 270);
    cover->show();
    cover->BringToFront();
  }
  QCoreApplication::processEvents();

  float left = 0;
  for (auto _ : state) {
    left = left >= 600 ? 0 : left + 1;
    box->SetLeft(left);
    form.Pump();
  }
}
BENCHMARK(BM_AnimationStep)->ArgName("behind")->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

// Leaving the park with a long history: the statistics file of 15 MB (some 60,000 visits) is
// read, copied and written again with the new visit's block in front.
static void BM_WriteStatsAfterALongHistory(benchmark::State& state) {
  TestProgramFolder folder;
  QByteArray block;
  for (int line = 0; line < 7; ++line) block += "Number of Presses = 1,234 and so on\r\n";
  QByteArray history;
  while (history.size() < 15 * 1000 * 1000) history += block;
  Globvars::CurrentStudent = "Sam";
  for (auto _ : state) {
    state.PauseTiming();
    folder.Write("Sam.sta", history);
    state.ResumeTiming();
    WriteSessionStats();
  }
}
BENCHMARK(BM_WriteStatsAfterALongHistory)->Unit(benchmark::kMillisecond);
