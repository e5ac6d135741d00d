#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "platform/picture_box.h"
#include "platform/pump.h"
#include "stage/form_animation.h"

// One animation step as the activities make it: a 200 x 120 picture moves one pixel and the
// event queue is pumped once (which paints it), on a 1024 x 768 stage. The busy-wait delay
// that follows a step is not part of it.
static void BM_AnimationStep(benchmark::State& state) {
  QTemporaryDir folder;
  QImage car(200, 120, QImage::Format_RGB32);
  car.fill(QColor(200, 30, 30));
  car.save(folder.filePath("car.jpg"), "JPEG");

  FormAnimation form;
  form.setGeometry(0, 0, 1024, 768);
  form.show();
  QCoreApplication::removePostedEvents(&form, QEvent::MetaCall);  // the stage without a park
  PictureBox* box = form.PicRocket[1];
  box->LoadPicture(folder.filePath("car.jpg"));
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
