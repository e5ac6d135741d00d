/*
 * Plays numbered JPEG series through the animation form and checks which frames appear, in what
 * order and for how many pumps. The fixture's pump hook samples the picture box under test into a
 * shared list, which the tests then reduce to a sequence of frames or count as a measure of time.
 * A test must therefore choose its box before it starts an animation, and clear the list between
 * runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>

#include "platform/pump.h"
#include "settings/globvars.h"
#include "stage/form_animation.h"
#include "support/media_files.h"
#include "support/park_harness.h"

namespace {

// Records the frame each picture shows at every pump.
class FrameLoaders : public testing::Test, public StageOnScreen {
 protected:
  void SetUp() override {
    atPump = [this] { shown.push_back(FrameShown()); };
  }

  void WriteFrames(const QString& stem, int last, std::initializer_list<int> missing = {}) {
    for (int n = 1; n <= last; ++n) {
      if (std::find(missing.begin(), missing.end(), n) == missing.end()) {
        WriteJpeg(folder.Path(stem + QString::number(n) + ".jpg"), 10 + n, 10);
      }
    }
  }

  // The frame number of the picture the box under test shows, 0 for none.
  int FrameShown() const {
    if (box == nullptr || !box->HasPicture()) return 0;
    // Only the file name counts, stripped of all but its digits: "pin12.jpg" gives 12. A stem with
    // digits of its own would spoil the number.
    return box->PicturePath().section('/', -1).remove(QRegularExpression("[^0-9]")).toInt();
  }

  // The frames in the order they were shown, each once.
  std::vector<int> Sequence() const {
    std::vector<int> frames;
    for (int frame : shown) {
      // Only neighbouring repeats collapse: 1, 1, 2, 1 becomes 1, 2, 1, so a series that jumped
      // back would show.
      if (frame != 0 && (frames.empty() || frames.back() != frame)) frames.push_back(frame);
    }
    return frames;
  }

  TestProgramFolder folder;
  PictureBox* box = nullptr;
  std::vector<int> shown;
};

}  // namespace

TEST_F(FrameLoaders, SeriesSkipMissingFramesAndEndOnTheirLastFrame) {
  // Files reach 12, but only the target series plays that far; the base and scenery series end at
  // 10.
  WriteFrames("pin", 12, {3, 4});
  Globvars::BaseFrames[1] = Globvars::TargetFrames[2] = Globvars::Scenery1Frames[3] = Globvars::Scenery2Frames[0] = "pin";
  struct Case {
    const char* what;
    std::function<void()> run;
    PictureBox* box;
    std::vector<int> frames;
    int pumpsPerFrame;
  };
  const Case cases[] = {
      {"base", [&] { form->AnimateBaseFrames(1); }, form->PicBase[1], {1, 2, 5, 6, 7, 8, 9, 10}, 2},
      {"base back", [&] { form->AnimateBaseFramesBack(1); }, form->PicBase[1], {10, 9, 8, 7, 6, 5, 2, 1}, 1},
      {"target", [&] { form->AnimateTargetFrames(2); }, form->PicTarget[2], {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}, 1},
      {"scenery 1", [&] { form->AnimateScenery1Frames(3, 0.05); }, form->PicScenery1[3], {1, 2, 5, 6, 7, 8, 9, 10}, 6},
      {"scenery 2", [&] { form->AnimateScenery2Frames(0, 0.02); }, form->PicScenery2[0], {1, 2, 5, 6, 7, 8, 9, 10}, 3},
  };
  for (const Case& c : cases) {
    box = c.box;
    shown.clear();
    c.run();
    EXPECT_EQ(Sequence(), c.frames) << c.what;
    EXPECT_EQ(FrameShown(), c.frames.back()) << c.what;
    // One pump of slack per frame: scenery 1 expects 8 x 6 = 48 pumps and accepts 40 to 56.
    EXPECT_NEAR(static_cast<double>(shown.size()), static_cast<double>(c.frames.size() * c.pumpsPerFrame),
                static_cast<double>(c.frames.size())) << c.what;
  }
}

TEST_F(FrameLoaders, ASeriesWithNoFilesReturnsAtOnce) {
  Globvars::BaseFrames[1] = "nothing";
  box = form->PicBase[1];
  form->AnimateBaseFrames(1);
  form->AnimateBaseFramesBack(1);
  // A pump adds an entry even while the box is empty, so an empty list proves that none ran.
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(box->HasPicture());
}

TEST_F(FrameLoaders, ASingleFrameHoldsForItsDelay) {
  WriteFrames("clown_head", 9);
  Globvars::TargetFrames[1] = "clown_head";
  box = form->PicTarget[1];
  form->ShowTargetFrame(1, 9, 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(FrameShown(), 9);
  form->ShowTargetFrame(1, 3, 0.25);
  // The delay passes in pumps of about 10 ms, hence 25 for 0.25 seconds.
  EXPECT_NEAR(static_cast<double>(shown.size()), 25, 1);
  EXPECT_EQ(FrameShown(), 3);
}

TEST_F(FrameLoaders, AMissingSingleFrameKeepsThePictureAndIsReported) {
  WriteFrames("clown_head", 1);
  Globvars::TargetFrames[1] = "clown_head";
  box = form->PicTarget[1];
  form->ShowTargetFrame(1, 1, 0);
  CapturedStderr errors;
  form->ShowTargetFrame(1, 5, 0.1);
  EXPECT_EQ(FrameShown(), 1);
  EXPECT_TRUE(errors.Text().contains("clown_head5.jpg"));
  // The delay is kept although the file is absent: 0.1 seconds still takes about 10 pumps.
  EXPECT_NEAR(static_cast<double>(shown.size()), 10, 1);
}
