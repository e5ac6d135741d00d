#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/picture_box.h"
#include "stage/form_animation.h"
#include "support/media_files.h"
#include "support/park_harness.h"

// One animation step as the activities make it: a 200 x 120 picture moves one pixel and the
// event queue is pumped once (which paints it), on a 1024 x 768 stage. The busy-wait delay
// that follows a step is not part of it.
static void BM_AnimationStep(benchmark::State& state) {
  TestProgramFolder folder;
  WriteJpeg(folder.Path("car.jpg"), 200, 120, QColor(200, 30, 30));
  FormAnimation form;
  ShowStageWithoutPark(&form);
  PictureBox* box = form.PicRocket[1];
  box->LoadPicture(folder.Path("car.jpg"));
  box->Move(0, 300);
  box->show();
  QCoreApplication::processEvents();

  float left = 0;
  for (auto _ : state) {
    left = left >= 800 ? 0 : left + 1;
    box->SetLeft(left);
    form.Pump();
  }
}
BENCHMARK(BM_AnimationStep)->Repetitions(5)->ReportAggregatesOnly(true);
