// The Popcorn Machine: a bag picked in the row at the top left is filled under the cart's chute,
// buttered by the jar the cart turns into, and goes home full, leaving a filled copy below.
#include <gtest/gtest.h>

#include <QRectF>
#include <utility>
#include <vector>

#include "activities/animation_frame.h"
#include "activities/popcorn.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/form_animation.h"
#include "support/activity_stage.h"
#include "support/media_files.h"

namespace {

class Popcorn : public testing::Test, public ActivityStage {
 protected:
  // The cart, the jar of the cart's height, the popcorn and the butter; the bags as each test
  // gives them.
  void WriteScene(int bagHeight, int filledHeight) {
    WriteJpeg(folder.Path("popcorn_new_machine.jpg"), 170, 130);
    WriteJpeg(folder.Path("popcorn_butter_jar.jpg"), 160, 130);
    WriteJpeg(folder.Path("popcorn_falling.jpg"), 120, 100);
    WriteJpeg(folder.Path("popcorn_butter.jpg"), 26, 40);
    for (const char* colour : {"blue", "red", "green"}) {
      WriteJpeg(folder.Path(QString("popcorn_bag_%1.jpg").arg(colour)), 100, bagHeight);
      WriteJpeg(folder.Path(QString("popcorn_bag_filled_%1.jpg").arg(colour)), 100, filledHeight);
    }
  }

  PictureBox* Machine() const { return form->PicTarget[1]; }
  PictureBox* PopcornBox() const { return form->PicRocket[1]; }
};

bool Behind(const QWidget* back, const QWidget* front) {
  const QObjectList& stacking = back->parent()->children();
  return stacking.indexOf(back) < stacking.indexOf(front);
}

// What stood where at one pump of a pick: `phase` counts the sounds started so far (the stop
// sound left out), `playing` is false once the phase's sound has been stopped.
struct Moment {
  int phase;
  bool playing;
  QRectF bag, machine, popcorn;
  bool popcornShown;
};

// Factor and length of each run of equal delays.

}  // namespace

// Bags 100 wide from 10 px with 40 px between them, a bar 20 px left of each later bag, as
// high as the bags; the cart 20 px from the right edge, its popcorn hidden inside it.
TEST_F(Popcorn, TheSceneFollowsTheField) {
  WriteScene(110, 110);
  struct Case {
    int16_t field;
    std::vector<float> bags, bars;
  };
  for (const Case& c : {Case{1, {10}, {}}, Case{2, {10, 150}, {130}}, Case{3, {10, 150, 290}, {130, 270}}}) {
    SCOPED_TRACE(testing::Message() << "field " << c.field);
    LayOut(SetupPopcorn, c.field);
    for (int i = 1; i <= 3; ++i) {
      PictureBox* bag = form->PicProjectile[i];
      const bool inField = i <= c.field;
      EXPECT_EQ(bag->isVisible(), inField) << "bag " << i;
      EXPECT_FALSE(form->PicScenery2[i]->isVisible()) << "copy " << i;
      EXPECT_EQ(form->PicScenery2[i]->Height(), 110) << "copy " << i;
      if (inField) {
        EXPECT_EQ(bag->Geometry(), QRectF(c.bags[i - 1], 5, 100, 110)) << "bag " << i;
      }
      const bool barShown = i >= 2 && i <= c.field;
      EXPECT_EQ(form->PicDivide[i]->isVisible(), barShown) << "bar " << i;
      if (barShown) {
        EXPECT_EQ(form->PicDivide[i]->Geometry(), QRectF(c.bars[i - 2], 1, 6, 110)) << "bar " << i;
      }
    }
    EXPECT_TRUE(Machine()->isVisible());
    EXPECT_EQ(Machine()->Geometry(), QRectF(834, 10, 170, 130));
    EXPECT_FALSE(PopcornBox()->isVisible());
    EXPECT_EQ(PopcornBox()->Geometry(), QRectF(839, 40, 120, 100));  // 120 / 2 + 834 - 55
  }
}

// A filled bag 120 px high and an empty one 100 px high: where each motion stops, the factors
// of the delays, and where the bag, its copy and the cart end.
TEST_F(Popcorn, EachMotionStopsWhereThePickNeedsIt) {
  WriteScene(100, 120);
  LayOut(SetupPopcorn);
  PictureBox* bag = form->PicProjectile[1];
  PictureBox* copy = form->PicScenery2[1];
  std::vector<Moment> moments;
  atPump = [&] {
    int phase = 0;
    for (const auto& record : Sound::EffectJournal()) phase += record.name != "com_stop.wav";
    moments.push_back({phase, LastEffect() != "com_stop.wav", bag->Geometry(), Machine()->Geometry(),
                       PopcornBox()->Geometry(), PopcornBox()->isVisible()});
  };
  DelayRecorder delays;
  Options::AccessMethod = Options::CauseAndEffect;
  AnimatePopcorn(*form, 1);

  const auto last = [&](int phase) {
    const Moment* found = nullptr;
    for (const Moment& m : moments)
      if (m.phase == phase && m.playing) found = &m;
    return found;
  };
  const auto first = [&](int phase) {
    for (const Moment& m : moments)
      if (m.phase == phase) return &m;
    return static_cast<const Moment*>(nullptr);
  };
  const Moment* poured = last(2);  // the popping's last step
  ASSERT_TRUE(poured);
  EXPECT_EQ(poured->bag.left(), 839) << "under the chute";
  EXPECT_EQ(poured->popcorn.top(), poured->bag.top() - 60);
  EXPECT_TRUE(poured->popcornShown);
  for (const Moment& m : moments) {
    if (m.phase < 2 || m.phase > 3) continue;
    EXPECT_EQ(m.bag.bottom(), 768) << "the bag leaves the bottom edge in phase " << m.phase;
    EXPECT_EQ(m.bag.height(), m.phase == 2 && m.playing ? 100 : 120) << "filled once the popping stops";
  }
  const Moment* buttering = first(4);
  ASSERT_TRUE(buttering);
  EXPECT_EQ(buttering->machine.bottom(), 648 - 30) << "the jar above the filled bag";
  EXPECT_EQ(buttering->machine.width(), 160) << "the jar's picture";
  EXPECT_EQ(buttering->popcorn.left(), 834 + 72) << "the butter under the spout";
  const Moment* buttered = last(4);
  ASSERT_TRUE(buttered);
  EXPECT_EQ(buttered->popcorn.top(), buttered->bag.top()) << "the butter's top";
  // 2,818 steps down, across, popping, the cart up and the jar down; 70 of butter; the jar's 618
  // up; the bag's 829 back and 528 up, the cart's 132 down.
  EXPECT_EQ(delays.runs, (std::vector<DelayRun>{{1, 2818}, {2, 70}, {0.1, 618}, {1, 1489}}));

  EXPECT_EQ(bag->Geometry(), QRectF(10, 5, 100, 100)) << "home, in the empty bag's box";
  EXPECT_TRUE(bag->PicturePath().endsWith("/popcorn_bag_filled_blue.jpg"));
  EXPECT_TRUE(bag->isVisible());
  EXPECT_EQ(bag->grab().toImage().pixelColor(0, 0), QColor(0, 0, 0)) << "the black box, and no done mark";
  EXPECT_TRUE(copy->isVisible());
  EXPECT_EQ(copy->Geometry(), QRectF(10, 120, 100, 120));
  EXPECT_TRUE(Behind(copy, bag));
  EXPECT_EQ(Machine()->Geometry(), QRectF(834, 2, 170, 130));
  EXPECT_TRUE(Machine()->PicturePath().endsWith("/popcorn_new_machine.jpg"));
  EXPECT_FALSE(PopcornBox()->isVisible());
  EXPECT_TRUE(PopcornBox()->PicturePath().endsWith("/popcorn_falling.jpg"));
  EXPECT_EQ(Globvars::ObjectDone[1], 1);

  // Picked again, the done bag only counts an incorrect press.
  Sound::ClearEffectJournal();
  const int16_t incorrect = Globvars::IncorrectPresses;
  AnimatePopcorn(*form, 1);
  EXPECT_TRUE(Sound::EffectJournal().empty());
  EXPECT_EQ(Globvars::IncorrectPresses, incorrect + 1);
  EXPECT_EQ(bag->Geometry(), QRectF(10, 5, 100, 100));
}

// The cart rests 8 px higher after the first pick, and so does the next bag's popcorn; a bag
// standing right of the popcorn goes straight down and back up in its own column.
TEST_F(Popcorn, LaterBagsUseTheCartWhereItRests) {
  WriteScene(100, 100);
  LayOut(SetupPopcorn);
  AnimatePopcorn(*form, 1);
  float popcornTop = -1;
  atPump = [&] {
    if (popcornTop < 0) popcornTop = PopcornBox()->Top();
  };
  AnimatePopcorn(*form, 2);
  EXPECT_EQ(popcornTop, 32);

  PictureBox* bag = form->PicProjectile[3];
  bag->SetLeft(900);
  std::vector<float> lefts;
  atPump = [&] {
    if (lefts.empty() || lefts.back() != bag->Left()) lefts.push_back(bag->Left());
  };
  AnimatePopcorn(*form, 3);
  EXPECT_EQ(lefts, std::vector<float>{900});
  EXPECT_EQ(form->PicScenery2[3]->Geometry(), QRectF(900, 100, 100, 100));
  EXPECT_EQ(bag->Geometry(), QRectF(900, 5, 100, 100));
}
