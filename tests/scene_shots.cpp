// Pictures of an activity as the student sees it, to look at by eye (not a test): the scripted
// student plays one activity in step scanning, and the stage is saved as PNG files before the
// first pick, at chosen moments of the first animation, and when every object is done.
//
//   scene_shots ACTIVITY FIELD OUTPUT_PREFIX [PUMPS_INTO_THE_ANIMATION...]
//
// It runs on whatever screen Qt is given: under Xvfb (xvfb-run -s "-screen 0 800x600x24"
// with QT_QPA_PLATFORM=xcb) or offscreen at the size of a screen.json.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <set>

#include "activities/choice_cycle.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/form_animation.h"
#include "stage/park_activities.h"
#include "support/park_harness.h"

namespace {

void Save(const QString& prefix, const QString& moment) {
  const QString path = prefix + "_" + moment + ".png";
  LoadedFormAnimation()->grab().save(path);
  std::printf("%s\n", qUtf8Printable(path));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication application(argc, argv);
  const QStringList args = application.arguments();
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: scene_shots ACTIVITY FIELD OUTPUT_PREFIX [PUMPS_INTO_THE_ANIMATION...]\n");
    return 2;
  }
  const int activity = args[1].toInt();
  const int field = args[2].toInt();
  const QString prefix = args[3];
  std::set<long> moments{150, 400, 900};
  if (args.size() > 4) moments.clear();
  for (int k = 4; k < args.size(); ++k) moments.insert(args[k].toLong());

  ParkHarness park;
  Globvars::CurrentStudent = "Shots";
  Options::AccessMethod = Options::StepScanning;
  Options::FieldChoice = static_cast<int16_t>(field);
  Options::AnimationSpeed = 0;
  Options::MusicOption = Options::Off;
  Options::PromptOption = Options::Off;
  Options::AnnounceOption = Options::Off;
  Options::SoundFxOption = 1;
  Options::StartActivity = static_cast<int16_t>(activity);
  for (int k = 1; k <= 16; ++k) Options::ActivityEnabled[k] = k == activity ? 1 : 0;

  // The end: the activity starts again once all its objects are done.
  int rounds = 0;
  auto& row = ParkActivities()[activity];
  row.setup = [&, setup = row.setup](FormAnimation& form) {
    if (++rounds == 2) Save(prefix, "end");
    setup(form);
  };
  long firstPickAt = -1;
  ScriptedStudent& student = park.student;
  student.WaitUntil([&] { return rounds == 1; }).WaitFor(0.3).Do([&] { Save(prefix, "before"); });
  student.Tap(Qt::Key_Return).Do([&] { firstPickAt = park.pumps; });
  for (long moment : moments) {
    student.WaitUntil([&, moment] { return park.pumps >= firstPickAt + moment; }).Do([&, moment] {
      Save(prefix, QString("during%1").arg(moment));
    });
  }
  for (int object = 1; object <= field; ++object) {
    student.WaitUntil([&park, object] { return park.picks >= object; }).WaitFor(0.2);
    if (object < field) student.Tap(Qt::Key_Space).Tap(Qt::Key_Return);
  }
  student.WaitUntil([&] { return rounds == 2; }).WaitFor(0.2).Tap(Qt::Key_Escape);
  return park.RunPark() ? 0 : 1;
}
