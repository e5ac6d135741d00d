/*
 * Plays whole visits to the park, one for each pairing of an activity with an access method and a
 * field of choices, and checks the stage, the sounds and the statistics. The student's script is
 * queued before the park runs and then moves on by conditions such as the round or the number of
 * picks. SetUp wraps the activity's setup function, so that the start of the second round can
 * examine what the first one left before the stage is laid out again. The Check functions compare
 * boxes with the same Globvars tables that the activity used, so they must run at that moment.
 * What RunPark leaves behind is examined once it has returned.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <array>
#include <cmath>
#include <functional>

#include "activities/choice_cycle.h"
#include "activities/wheel.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "stage/form_animation.h"
#include "stage/park_activities.h"
#include "support/park_harness.h"

// The park tour: each activity is played from the dispatcher by the scripted student, with
// every access method and every field of choices. The student picks every object (and, in
// the scanning modes with more than one object, the first object again once it is done), then
// waits for the activity to start again and leaves with Esc.

namespace {

using activity::ChoiceControl;
using PictureCheck = std::function<void(FormAnimation& form, int field)>;

// One row of the tour, also used as a test parameter. The control has to be the box that the
// picture check looks at for the done mark, since the student clicks that same box.
struct TourStop {
  int activity;
  QString introduction;   // the announcer's, when the activity starts
  ChoiceControl control;  // what the student clicks
  QString closingPhrase;
  PictureCheck picturesAtTheEnd;  // where the pictures stand when the activity is over
};

// The done mark is the yellow box drawn on the choice control from its top-left corner; in
// simple cause and effect no mark is drawn.
void ExpectMarked(PictureBox* box, const char* what, int i) {
  // grab renders the box with what is drawn on it, and the corner pixel tells whether the mark is
  // there. Only exact yellow counts, so a nearly yellow picture is not taken for a mark.
  const bool marked = box->grab().toImage().pixelColor(0, 0) == QColor(255, 255, 0);
  // Checks both directions: with three of the methods the mark must be there, in simple cause and
  // effect it must not.
  EXPECT_EQ(marked, Options::AccessMethod != Options::CauseAndEffect) << what << " " << i << " done mark";
}

void CheckCarWash(FormAnimation& form, int field) {
  for (int i = 1; i <= field; ++i) {
    PictureBox* car = form.PicRocket[i];
    PictureBox* copy = form.PicProjectile[i];
    ExpectMarked(car, "car", i);
    EXPECT_EQ(car->Left(), 3) << "car " << i;
    // RowY is the line the car stands on here. Its meaning changes between the activities: the ray
    // guns have their top on it, the Ferris wheel buttons and bumper cars their middle.
    EXPECT_EQ(car->Top() + car->Height(), Globvars::RowY[i]) << "car " << i;
    EXPECT_TRUE(car->PicturePath().endsWith(Globvars::MotionPicture[i])) << "car " << i << " is clean";
    EXPECT_TRUE(copy->isVisible()) << "copy " << i;
    // The copy ends flush with the right edge and is still wholly on the screen, unlike boxes
    // whose Left is W or more.
    EXPECT_EQ(copy->Left() + copy->Width(), Globvars::ScreenWidthPx) << "copy " << i;
    EXPECT_EQ(copy->Top(), car->Top()) << "copy " << i;
  }
}


// All three rows are loaded whatever the field is, so a row beyond the field must have its
// pictures but stay hidden.
void CheckClown(FormAnimation& form, int field) {
  const float W = Globvars::ScreenWidthPx;
  for (int i = 1; i <= 3; ++i) {
    PictureBox* gun = form.PicBase[i];
    PictureBox* head = form.PicTarget[i];
    PictureBox* prize = form.PicProjectile[i];
    PictureBox* cart = form.PicPrize[i];
    EXPECT_TRUE(gun->HasPicture() && head->HasPicture()) << "object " << i << " is loaded";
    if (i > field) {
      EXPECT_FALSE(gun->isVisible() || head->isVisible() || cart->isVisible()) << "object " << i;
      continue;
    }
    ExpectMarked(gun, "gun", i);
    EXPECT_EQ(gun->Left(), 5) << i;
    // The gun's height follows from the head's, 43 px below its top, so a head that moved would
    // show here as well.
    EXPECT_EQ(gun->Top(), head->Top() + 43) << i;
    EXPECT_FALSE(form.PicRocket[i]->isVisible()) << "jet " << i;
    EXPECT_EQ(head->Left(), W - head->Width()) << i;
    EXPECT_EQ(head->Top() + head->Height(), Globvars::RowY[i]) << i;
    EXPECT_TRUE(Shows(head, Globvars::TargetFrames[i] + "9.jpg")) << "head " << i << " has popped";
    EXPECT_TRUE(prize->isVisible()) << i;
    EXPECT_EQ(prize->Left(), 341) << i;
    EXPECT_EQ(prize->Top() + prize->Height(), Globvars::RowY[i]) << i;
    EXPECT_TRUE(cart->isVisible()) << i;
    // The cart still counts as visible although it is out of sight: on a 1024-pixel screen the
    // last column is 1023, and the cart starts at 1024.
    EXPECT_EQ(cart->Left(), W) << i;
  }
}

void CheckCans(FormAnimation& form, int field) {
  const float W = Globvars::ScreenWidthPx;
  for (int i = 1; i <= 3; ++i) {
    PictureBox* ball = form.PicRocket[i];
    PictureBox* cans = form.PicTarget[i];
    PictureBox* prize = form.PicScenery2[i];
    if (i > field) {
      // Rows beyond the field get no pictures at all here, whereas the clown's are loaded and
      // hidden.
      EXPECT_FALSE(ball->HasPicture() || cans->HasPicture() || form.PicPrize[i]->HasPicture()) << "object " << i;
      continue;
    }
    ExpectMarked(ball, "ball", i);
    EXPECT_TRUE(Shows(ball, "cans_ball.jpg")) << i;
    EXPECT_EQ(ball->Left(), 3) << i;
    // The ball lies 40 px below the top that the cans have when they stand on the row. With cans
    // 200 px high on row 500 that gives 500 - 200 + 40 = 340.
    EXPECT_EQ(ball->Top(), Globvars::RowY[i] - cans->Height() + 40) << i;
    EXPECT_TRUE(Shows(cans, "cans_cans12.jpg")) << i;
    // Only a lower limit, since the cans may end somewhat beyond the edge.
    EXPECT_GE(cans->Left(), W) << i;
    EXPECT_EQ(form.PicBase[i]->Left(), W) << "bulldozer " << i;
    EXPECT_EQ(form.PicPrize[i]->Left(), W + 1) << "cart " << i;
    EXPECT_TRUE(prize->isVisible()) << i;
    EXPECT_EQ(prize->Left(), 341) << i;
    EXPECT_EQ(prize->Top() + prize->Height(), Globvars::RowY[i] - 20) << i;
  }
}

void CheckBalloon(FormAnimation& form, int field) {
  const float W = Globvars::ScreenWidthPx;
  for (int i = 1; i <= 3; ++i) {
    PictureBox* dart = form.PicRocket[i];
    PictureBox* balloon = form.PicTarget[i];
    PictureBox* board = form.PicPrize[i];
    PictureBox* yoyo = form.PicScenery2[i];
    EXPECT_TRUE(dart->HasPicture() && balloon->HasPicture()) << "object " << i << " is loaded";
    // Checked before the field is looked at: the balloons in play have burst, and the others must
    // not have been shown.
    EXPECT_FALSE(balloon->isVisible()) << "balloon " << i;
    if (i > field) {
      EXPECT_FALSE(dart->isVisible() || board->isVisible()) << "object " << i;
      continue;
    }
    ExpectMarked(dart, "dart", i);
    EXPECT_EQ(dart->Left(), 3) << i;
    // A hidden box keeps its geometry, so the burst balloon can still serve as the reference for
    // the dart.
    EXPECT_EQ(dart->Top(), balloon->Top() + 45) << i;
    EXPECT_TRUE(board->isVisible()) << i;
    EXPECT_EQ(board->Left(), W + 1) << i;
    EXPECT_TRUE(yoyo->isVisible()) << i;
    EXPECT_EQ(yoyo->Left(), 341) << i;
    // The two pictures may differ in height, so their middles are compared and not their tops.
    EXPECT_EQ(yoyo->Top() + yoyo->Height() / 2, board->Top() + board->Height() / 2) << i;
  }
}

// Each gun stands alone in its row: its bolt and planet are hidden, the planet still of its
// first frame's size, and its rocket has flown off the right edge with its blast-off picture.
void CheckRayGuns(FormAnimation& form, int field) {
  const float W = Globvars::ScreenWidthPx;
  for (int i = 1; i <= 3; ++i) {
    PictureBox* gun = form.PicBase[i];
    PictureBox* rocket = form.PicTarget[i];
    PictureBox* planet = form.PicScenery2[i];
    EXPECT_TRUE(gun->HasPicture() && rocket->HasPicture() && planet->HasPicture()) << "row " << i << " is loaded";
    if (i > field) {
      EXPECT_FALSE(gun->isVisible() || rocket->isVisible() || planet->isVisible()) << "row " << i;
      continue;
    }
    ExpectMarked(gun, "gun", i);
    EXPECT_EQ(gun->Left(), 3) << i;
    // Here the row gives the top of the gun, not its foot.
    EXPECT_EQ(gun->Top(), Globvars::RowY[i]) << i;
    EXPECT_FALSE(form.PicRocket[i]->isVisible()) << "bolt " << i;
    EXPECT_FALSE(planet->isVisible()) << "planet " << i;
    // The size is read from the picture file, because the box itself has been through later frames
    // and can't vouch for its first size.
    const QSize firstFrame = QImage(platform::ProgramPath(Globvars::Scenery2Picture[i])).size();
    EXPECT_EQ(planet->Geometry().size(), QSizeF(firstFrame)) << "planet " << i;
    EXPECT_EQ(rocket->Left(), W + 1) << "rocket " << i;
    EXPECT_TRUE(Shows(rocket, Globvars::Scenery1Picture[i])) << "rocket " << i << " is blasting off";
  }
}

// The ball is home with its own picture; the pins lie beyond the right edge; the pusher stays
// where it met the ball at the pins: the first whole step from the ball's start to reach the
// pins' Left of 2W/3 (683 at 1024, where a Left rounded down to 682 would stop it a pixel short).
void CheckBowling(FormAnimation& form, int field) {
  const float W = Globvars::ScreenWidthPx;
  for (int i = 1; i <= field; ++i) {
    PictureBox* ball = form.PicRocket[i];
    PictureBox* pins = form.PicTarget[i];
    PictureBox* pusher = form.PicScenery2[i];
    ExpectMarked(ball, "ball", i);
    EXPECT_EQ(ball->Left(), 3) << i;
    EXPECT_TRUE(Shows(ball, "bowl_ball.jpg")) << i;
    EXPECT_TRUE(Shows(pins, "bowl_pin12.jpg")) << i;
    // Left may be a fraction. Pins that start at 682.67 and move by whole pixels first pass the
    // edge at 1024.67, so the check allows less than one pixel beyond W and not only W itself.
    EXPECT_GE(pins->Left(), W) << i;
    EXPECT_LT(pins->Left(), W + 1) << i;
    EXPECT_TRUE(pusher->isVisible()) << i;
    EXPECT_EQ(pusher->Left(), std::ceil(W / 3 * 2)) << i;
  }
}

// Bars stand between the columns of the field and nowhere else.
void ExpectBars(FormAnimation& form, int field) {
  for (int i = 1; i <= 3; ++i) {
    PictureBox* bar = form.PicDivide[i];
    // Bar i belongs to the gap between columns i - 1 and i, so bar 1 stays hidden: a field of 1
    // shows no bar and a field of 3 shows bars 2 and 3.
    const bool between = i >= 2 && i <= field;
    EXPECT_EQ(bar->isVisible(), between) << "bar " << i;
    if (between) {
      // Dividing by 2.0f keeps the half pixel: columns 101 px apart put the bar 50.5 px after the
      // first.
      EXPECT_EQ(bar->Left(), Globvars::ColumnX[i - 1] + (Globvars::ColumnX[i] - Globvars::ColumnX[i - 1]) / 2.0f);
    }
  }
}

void CheckDuck(FormAnimation& form, int field) {
  ExpectBars(form, field);
  for (int i = 1; i <= field; ++i) {
    PictureBox* target = form.PicTarget[i];
    PictureBox* gun = form.PicBase[i];
    PictureBox* bullet = form.PicProjectile[i];
    EXPECT_EQ(target->Top(), 10) << i;
    EXPECT_TRUE(Shows(target, Globvars::TargetFrames[i] + "12.jpg")) << "target " << i;
    // The bullet is back at the gun after the shot, level with its top.
    EXPECT_EQ(bullet->Top(), gun->Top()) << "bullet " << i;
    // The bullet is centred on its column and then moved by the object's own offset, so it need
    // not be in the middle of the gun.
    EXPECT_EQ(bullet->Left(), Globvars::ColumnX[i] - bullet->Width() / 2 + Globvars::ObjectOffset2[i]) << i;
    ExpectMarked(gun, "gun", i);
  }
}

void CheckIceCream(FormAnimation& form, int field) {
  ExpectBars(form, field);
  for (int i = 1; i <= 3; ++i) {
    PictureBox* iceCream = form.PicRocket[i];
    if (i > field) {
      EXPECT_FALSE(iceCream->isVisible()) << "ice cream " << i;
      continue;
    }
    PictureBox* flipper = form.PicBase[i];
    PictureBox* cone = form.PicProjectile[i];
    PictureBox* machine = form.PicTarget[i];
    // The places form a chain: the cone hangs on the flipper with a gap of 3 px, and the ice cream
    // below is measured from the cone. A flipper that has moved therefore shows in more than one
    // check.
    EXPECT_EQ(cone->Top(), flipper->Top() - cone->Height() - 3) << "cone " << i;
    EXPECT_TRUE(iceCream->isVisible()) << i;
    // The ice cream has come to rest with its lower edge exactly on the top of the cone.
    EXPECT_EQ(iceCream->Top() + iceCream->Height(), cone->Top()) << i;
    EXPECT_EQ(iceCream->Left(), machine->Left() + iceCream->Width() / 2 - 2) << i;
    // The flipper has to be back at its first frame, ready for another round.
    EXPECT_TRUE(Shows(flipper, "com_flipper1.jpg")) << i;
    ExpectMarked(flipper, "flipper", i);
  }
}

void CheckBulbs(FormAnimation& form, int field) {
  ExpectBars(form, field);
  for (int i = 1; i <= field; ++i) {
    PictureBox* bulb = form.PicTarget[i];
    PictureBox* pusher = form.PicBase[i];
    EXPECT_TRUE(Shows(bulb, Globvars::SecondMedia[i])) << "bulb " << i << " is alight";
    // The battery touches the bulb: its top is the bulb's lower edge, with no gap.
    EXPECT_EQ(form.PicProjectile[i]->Top(), bulb->Top() + bulb->Height()) << "battery " << i;
    EXPECT_TRUE(Shows(pusher, Globvars::BaseFrames[i] + "1.jpg")) << i;
    ExpectMarked(pusher, "pusher", i);
  }
}

// Each bag home at its place in its empty box, filled and marked, its filled copy one filled
// bag's height from the top behind it; the cart back at Top 2, the popcorn hidden in it.
void CheckPopcorn(FormAnimation& form, int field) {
  const float W = Globvars::ScreenWidthPx;
  // The left edge of the current bag, carried from one bag to the next. With empty bags 100 px
  // wide the bags stand at 10, 150 and 290.
  float left = 10;
  for (int i = 1; i <= 3; ++i) {
    PictureBox* bag = form.PicProjectile[i];
    PictureBox* copy = form.PicScenery2[i];
    if (i > field) {
      EXPECT_FALSE(bag->isVisible() || copy->isVisible()) << "bag " << i;
      continue;
    }
    // Taken from the empty picture's file, since the box shows the filled one by now. The spacing
    // of the bags and the height of the bars depend on the empty size.
    const QSize empty = QImage(platform::ProgramPath(Globvars::ProjectilePicture[i])).size();
    EXPECT_EQ(bag->Geometry(), QRectF(QPointF(left, 5), empty)) << "bag " << i;
    EXPECT_TRUE(Shows(bag, Globvars::SecondMedia[i])) << "bag " << i << " is filled";
    ExpectMarked(bag, "bag", i);
    EXPECT_TRUE(copy->isVisible()) << "copy " << i;
    EXPECT_TRUE(Shows(copy, Globvars::SecondMedia[i])) << "copy " << i;
    EXPECT_EQ(copy->Geometry().topLeft(), QPointF(left, copy->Height())) << "copy " << i;
    // Qt keeps sibling widgets in stacking order in this list, the later ones in front, so a lower
    // index means further back.
    const QObjectList& stacking = form.children();
    EXPECT_LT(stacking.indexOf(copy), stacking.indexOf(bag)) << "copy " << i << " is behind its bag";
    if (i >= 2) {
      // The bar starts in the middle of the 40 px gap: for a bag at 150 it covers 130 to 136.
      EXPECT_EQ(form.PicDivide[i]->Geometry(), QRectF(left - 20, 1, 6, empty.height())) << "bar " << i;
    }
    left += empty.width() + 40;
  }
  PictureBox* machine = form.PicTarget[1];
  EXPECT_EQ(machine->Geometry().topLeft(), QPointF(W - machine->Width() - 20, 2));
  EXPECT_TRUE(Shows(machine, "popcorn_new_machine.jpg"));
  EXPECT_FALSE(form.PicRocket[1]->isVisible());
  // The popcorn is hidden but must keep its falling picture.
  EXPECT_TRUE(Shows(form.PicRocket[1], "popcorn_falling.jpg"));
}

void CheckMotorcycle(FormAnimation& form, int field) {
  for (int i = 1; i <= field; ++i) {
    PictureBox* line = form.PicDivide[i];
    PictureBox* ledge = form.PicBase[i];
    PictureBox* bike = form.PicRocket[i];
    PictureBox* pipes = form.PicTarget[i];
    PictureBox* reverse = form.PicProjectile[i];
    EXPECT_EQ(line->Geometry(), QRectF(1, Globvars::RowY[i], Globvars::ScreenWidthPx, 3)) << "line " << i;
    EXPECT_EQ(ledge->Geometry().topLeft(), QPointF(3, line->Top() - ledge->Height())) << "ledge " << i;
    EXPECT_EQ(bike->Geometry().topLeft(), QPointF(3, ledge->Top() - bike->Height())) << "motorcycle " << i;
    // The wheelie picture has been replaced by the motorcycle's own one again.
    EXPECT_TRUE(Shows(bike, Globvars::RocketPicture[i])) << "motorcycle " << i << " has landed";
    ExpectMarked(bike, "motorcycle", i);
    EXPECT_TRUE(Shows(pipes, "motor_pipes_broken.jpg")) << "pipes " << i;
    EXPECT_EQ(pipes->Geometry().topLeft(), QPointF(pipes->Width() + 1, line->Top() - pipes->Height())) << i;
    EXPECT_TRUE(reverse->isVisible()) << "rider facing back " << i;
    // The rider came back from the right and stopped where the pipes end.
    EXPECT_EQ(reverse->Left(), pipes->Left() + pipes->Width()) << "rider facing back " << i;
  }
}

// After a forward turn the cars stand where the first placement put them; after a backward one,
// a full turn on from its first step. The cover has blackened the rims.
void CheckFerris(FormAnimation& form, int field) {
  for (int i = 1; i <= 3; ++i) {
    PictureBox* button = form.PicRocket[i];
    if (i > field) {
      EXPECT_FALSE(button->isVisible()) << "button " << i;
      continue;
    }
    EXPECT_EQ(button->Geometry().topLeft(), QPointF(3, Globvars::RowY[i] - button->Height() / 2)) << "button " << i;
    ExpectMarked(button, "button", i);
  }
  // The button picked last decides where the cars stand. Button 1 turns forward only, while a
  // field of 2 or 3 ends with a backward turn. Picking object 1 again in the scanning modes
  // changes nothing, as it comes before the other objects.
  const bool backLast = field >= 2;
  // Indexed by car number from 1; entry 0 stays unused.
  std::array<QPointF, 7> centres;
  for (int car = 1; car <= 6; ++car) {
    PictureBox* box = form.PicTarget[car];
    // Forward, car 1 is at 361 degrees, a full turn on from its first place at 1, and car 2 at
    // 421, which is 61. Backward, car 1 is at 600, the same direction as 240, and car 2 at 540,
    // which is 180.
    const int16_t angle = fix_degrees(static_cast<int16_t>(backLast ? 600 - 60 * (car - 1) : 361 + 60 * (car - 1)));
    const QPointF expected(static_cast<float>(Globvars::WheelLeft + Globvars::CosTable[angle] * Globvars::WheelRadius),
                           static_cast<float>(Globvars::WheelTop + Globvars::SinTable[angle] * Globvars::WheelRadius));
    EXPECT_EQ(box->Geometry().topLeft(), expected) << "car " << car;
    centres[car] = box->Geometry().center();
  }
  const QImage shown = form.grab().toImage();
  for (int car = 1; car <= 6; ++car) {
    // The rim also joins car 6 to car 1, so the last midpoint wraps round.
    const QPointF middle = (centres[car] + centres[car == 6 ? 1 : car + 1]) / 2;
    // The rim is a thin line and its midpoint gets rounded, so a remnant could lie a pixel to the
    // side. All nine pixels around the point must be black.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QColor pixel = shown.pixelColor(middle.toPoint() + QPoint(dx, dy));
        EXPECT_EQ(pixel, QColor(Qt::black)) << "the rim shows between cars " << car << " and the next";
      }
  }
}

// The pole pictures' own size, which the boxes keep through the frame series.
QSize PictureSize(const QString& name) { return QImageReader(platform::ProgramPath(name)).size(); }

// The frame around a car, where the animation left it.
void ExpectFramedAround(PictureBox* frame, PictureBox* car, int i) {
  // The frame extends 3 px beyond the car on all four sides.
  EXPECT_EQ(frame->Geometry(), car->Geometry().adjusted(-3, -3, 3, 3)) << "frame around car " << i;
}

void CheckBumperCars(FormAnimation& form, int field) {
  const float W = Globvars::ScreenWidthPx;
  for (int i = 1; i <= field; ++i) {
    PictureBox* own = form.PicRocket[i];
    PictureBox* other = form.PicTarget[i];
    PictureBox* leftPole = form.PicScenery1[i];
    PictureBox* rightPole = form.PicScenery2[i];
    PictureBox* line = form.PicDivide[i];
    ExpectMarked(own, "car", i);
    EXPECT_EQ(own->Left(), leftPole->Width() + 10) << "car " << i;
    EXPECT_EQ(own->Top(), Globvars::RowY[i] - own->Height() / 2) << "car " << i;
    // The other car starts 3 px to the left of the right pole.
    const float otherStart = W - rightPole->Width() - other->Width() - 3;
    // The free space between the cars while the own car stands 3 px from its pole. That is its
    // start, not the place 10 px from the pole where it ends.
    const float gap = otherStart - (leftPole->Width() + 3 + own->Width());
    // The other car covers half the gap, rounded up to a whole pixel, and ends 30 px back from
    // there. With poles 50 and cars 100 px wide at 1024, it starts at 871, the gap is 718, and it
    // ends at 871 - 359 + 30 = 542.
    EXPECT_EQ(other->Left(), otherStart - std::ceil(gap / 2) + 30) << "other car " << i;
    EXPECT_TRUE(Shows(leftPole, "bumper_pole_left10.jpg")) << i;
    EXPECT_TRUE(Shows(rightPole, "bumper_pole_right10.jpg")) << i;
    // The poles show their tenth frame by now, so their size is compared with that of the first
    // frame's file.
    EXPECT_EQ(leftPole->Geometry().size(), QSizeF(PictureSize("bumper_pole_left1.jpg"))) << i;
    EXPECT_EQ(rightPole->Geometry().size(), QSizeF(PictureSize("bumper_pole_right1.jpg"))) << i;
    EXPECT_EQ(line->Geometry(), QRectF(1, own->Top() + own->Height(), W, 3)) << "line " << i;
    // Whether a frame is shown depends on the visit, so its place is checked only when it is
    // visible.
    if (form.PicTouchScan[i]->isVisible()) ExpectFramedAround(form.PicTouchScan[i], own, i);
  }
  // There is a single scan frame for all the cars, and it must surround the one ScanPos points at.
  if (form.PicScan->isVisible()) ExpectFramedAround(form.PicScan, form.PicRocket[Globvars::ScanPos], Globvars::ScanPos);
}

// The dolphins' balls hang 100 px above the water, their strings pulled down under them, and
// each fish is back under its ball, or, in simple cause and effect, where its dive left it.
void CheckDolphins(FormAnimation& form, int field) {
  PictureBox* water = form.PicBase[1];
  EXPECT_TRUE(water->isVisible());
  EXPECT_EQ(water->Left(), 0);
  EXPECT_EQ(water->Top(), Globvars::ScreenHeightPx - water->Height());
  const float hanging = water->Top() - 100;
  for (int i = 1; i <= 3; ++i) {
    PictureBox* box = form.PicScenery1[i];
    PictureBox* ball = form.PicTarget[i];
    PictureBox* string = form.PicProjectile[i];
    PictureBox* fish = form.PicRocket[i];
    // Comes before the field check, because the splashes must be hidden in the unused columns as
    // well.
    EXPECT_FALSE(form.PicScenery2[i]->isVisible()) << "splash " << i;
    if (i > field) {
      EXPECT_FALSE(box->isVisible() || ball->isVisible() || string->isVisible() || fish->isVisible()) << i;
      continue;
    }
    EXPECT_EQ(box->Geometry().topLeft(), QPointF(Globvars::ColumnX[i] - box->Width() / 2, 1)) << "box " << i;
    EXPECT_EQ(ball->Geometry().topLeft(), QPointF(box->Left() + 5, hanging)) << "ball " << i;
    EXPECT_EQ(string->Geometry().topLeft(), QPointF(box->Left(), hanging + ball->Height())) << "string " << i;
    ExpectMarked(fish, "fish", i);
    const bool dived = Options::AccessMethod == Options::CauseAndEffect;
    // With the water at 600 and a ball 60 px high, the ball hangs at 500. A fish that has gone
    // home is at 520, and one left where its dive ended is at 2 * 500 - 60 = 940.
    const float fishTop = dived ? 2 * hanging - ball->Height() : water->Top() - 80;
    EXPECT_EQ(fish->Geometry().topLeft(), QPointF(ball->Left() - 80, fishTop)) << "fish " << i;
  }
}

// Each coaster car is home at the left edge, marked, its loop and tracks where they were.
void CheckRollerCoaster(FormAnimation& form, int field) {
  const float W = Globvars::ScreenWidthPx;
  for (int i = 1; i <= field; ++i) {
    PictureBox* pipe = form.PicTarget[i];
    PictureBox* car = form.PicRocket[i];
    EXPECT_EQ(pipe->Geometry().topLeft(), QPointF((W - pipe->Width()) / 2, Globvars::RowY[i])) << "loop " << i;
    // The car is 3 px below the top of the loop, and the left track is measured from the car's
    // lower edge, so it runs right under the car.
    EXPECT_EQ(car->Geometry().topLeft(), QPointF(5, pipe->Top() + 3)) << "car " << i;
    ExpectMarked(car, "car", i);
    PictureBox* left = form.PicScenery1[i];
    PictureBox* right = form.PicScenery2[i];
    // The left track starts at x 1, hence the 1 taken off its width: it ends exactly at the loop's
    // left edge.
    EXPECT_EQ(left->Geometry(), QRectF(1, car->Top() + car->Height(), pipe->Left() - 1, left->Height())) << i;
    EXPECT_EQ(right->Geometry(), QRectF(pipe->Left() + pipe->Width(), pipe->Top() + pipe->Height(),
                                        W - pipe->Left() + pipe->Width() + 1, right->Height()))
        << i;
  }
}

void CheckBell(FormAnimation& form, int field) {
  const float W = Globvars::ScreenWidthPx, H = Globvars::ScreenHeightPx;
  PictureBox* bell = form.PicTarget[1];
  PictureBox* seesaw = form.PicBase[1];
  PictureBox* puck = form.PicProjectile[1];
  PictureBox* pole = form.PicDivide[1];
  PictureBox* ledge = form.PicScenery1[1];
  const float seesawRight = seesaw->Left() + seesaw->Width();
  for (int i = 1; i <= 3; ++i) {
    PictureBox* ball = form.PicRocket[i];
    if (i > field) {
      // The balls beyond the field are not loaded, so there is no place of theirs to check.
      EXPECT_FALSE(ball->HasPicture()) << "ball " << i;
      continue;
    }
    ExpectMarked(ball, "ball", i);
    EXPECT_TRUE(Shows(ball, Globvars::RocketPicture[i])) << i;
    // The balls stand side by side with 8 px between them. With balls 40 px wide and a seesaw that
    // ends at 200, ball 1 is at 48 + 200 - 20 = 228 and ball 2 at 276.
    EXPECT_EQ(ball->Left(), (ball->Width() + 8) * i + seesawRight - ball->Width() / 2) << i;
    EXPECT_EQ(ball->Top(), 8) << i;
  }
  // The bell and the puck are both centred on x 100, where the pole has its left edge, so the puck
  // rises along the pole.
  EXPECT_EQ(bell->Geometry().topLeft(), QPointF(100 - bell->Width() / 2, 10));
  EXPECT_EQ(pole->Geometry(), QRectF(100, 10, 3, H));
  EXPECT_TRUE(Shows(seesaw, "com_seesaw1.jpg"));
  EXPECT_EQ(seesaw->Geometry().topLeft(), QPointF(bell->Left() + 30, H - seesaw->Height()));
  // The puck lies on the seesaw again, with its lower edge on the seesaw's top.
  EXPECT_EQ(puck->Geometry().topLeft(), QPointF(100 - puck->Width() / 2, seesaw->Top() - puck->Height()));
  EXPECT_EQ(ledge->Geometry().topLeft(), QPointF(form.PicRocket[1]->Left(), H / 2 - ledge->Height()));
  // At Left W the pusher is just off the screen.
  EXPECT_EQ(form.PicScenery2[1]->Left(), W) << "the pusher";
}

// The number selects the entry in ParkActivities and in Options::ActivityEnabled, so it must match
// the names in its row. To add an activity, give it the control whose boxes its check passes to
// ExpectMarked.
const TourStop Tour[] = {
    {1, "barker_clown.wav", ChoiceControl::Base, "barker_enjoy_prize.wav", CheckClown},
    {2, "barker_duck.wav", ChoiceControl::Base, "barker_way_to_go.wav", CheckDuck},
    {3, "barker_cans.wav", ChoiceControl::Rocket, "barker_enjoy_prize.wav", CheckCans},
    {4, "barker_popcorn.wav", ChoiceControl::Projectile, "barker_that_was_great.wav", CheckPopcorn},
    {5, "barker_raygun.wav", ChoiceControl::Base, "barker_good_job.wav", CheckRayGuns},
    {6, "barker_dolphin.wav", ChoiceControl::Rocket, "barker_that_was_great.wav", CheckDolphins},
    {7, "barker_bumper_cars.wav", ChoiceControl::Rocket, "barker_that_was_fun.wav", CheckBumperCars},
    {8, "barker_bowling.wav", ChoiceControl::Rocket, "barker_good_job.wav", CheckBowling},
    {9, "barker_balloons.wav", ChoiceControl::Rocket, "barker_enjoy_prize.wav", CheckBalloon},
    {10, "barker_motorcycle.wav", ChoiceControl::Rocket, "barker_that_was_great.wav", CheckMotorcycle},
    {11, "barker_bell.wav", ChoiceControl::Rocket, "barker_good_job.wav", CheckBell},
    {12, "barker_icecream.wav", ChoiceControl::Base, "barker_that_was_great.wav", CheckIceCream},
    {13, "barker_ferris_wheel.wav", ChoiceControl::Rocket, "barker_that_was_fun.wav", CheckFerris},
    {14, "barker_bulbs.wav", ChoiceControl::Base, "barker_way_to_go.wav", CheckBulbs},
    {15, "barker_roller_coaster.wav", ChoiceControl::Rocket, "barker_that_was_fun.wav", CheckRollerCoaster},
    {16, "barker_car_wash.wav", ChoiceControl::Rocket, "barker_way_to_go.wav", CheckCarWash},
};

// The method is one of the access method values in Options, 1 to 4, and the field is the number of
// objects, 1 to 3.
struct Visit {
  int method;
  int field;
};

// GoogleTest finds these by the namespace of their argument, so they must stay beside the types.
// They make a failing parameter readable.
void PrintTo(const TourStop& stop, std::ostream* out) { *out << "activity " << stop.activity; }
void PrintTo(const Visit& visit, std::ostream* out) { *out << "method " << visit.method << ", field " << visit.field; }

class ParkTour : public testing::TestWithParam<std::tuple<TourStop, Visit>> {
 protected:
  void SetUp() override {
    const auto& [stop, visit] = GetParam();
    Globvars::CurrentStudent = "Tour";
    Options::AccessMethod = static_cast<int16_t>(visit.method);
    Options::FieldChoice = static_cast<int16_t>(visit.field);
    Options::ScanTime = 1;
    // Delays are counted as the speed times a factor, so 0 makes each of them as short as it can
    // be and keeps the many visits quick.
    Options::AnimationSpeed = 0;
    Options::MusicOption = Options::Off;
    Options::SoundFxOption = 2;
    Options::PromptOption = Options::On;
    Options::PromptInterval = 5;
    Options::AnnounceOption = Options::On;
    Options::StartActivity = static_cast<int16_t>(stop.activity);
    // With one activity enabled, the second round has to be the same activity again.
    for (int k = 1; k <= 16; ++k) Options::ActivityEnabled[k] = k == stop.activity ? 1 : 0;
    // The pictures are checked when the activity is over: at the start of its second round.
    auto& row = ParkActivities()[stop.activity];
    // The old function is copied into the lambda before the row is overwritten. Referring to the
    // row from inside would make the new function call itself without end.
    row.setup = [this, setup = row.setup, check = stop.picturesAtTheEnd, field = visit.field](FormAnimation& form) {
      // The count goes up before the stage is laid out, so a script that sees round 1 still has to
      // give the setup a moment.
      if (++rounds == 2) {
        activatedAtTheEnd = Globvars::ActivatedCount;
        // The flags are read before setup runs, while they still belong to the round just played.
        for (int i = 1; i <= field; ++i) allDone = allDone && Globvars::ObjectDone[i] == 1;
        check(form, field);
      }
      // Must come after the check, because it puts the pictures back to their starting places.
      setup(form);
    };
  }

  // Waits until the animation of the student's next pick has returned, and a little more:
  // a press made during an animation would be dropped.
  void WaitForPick() {
    // The number is fixed while the script is being written, not while it runs: the third call
    // waits for picks >= 3. A shared counter would have reached its final value before the first
    // wait.
    park.student.WaitUntil([this, pick = ++picksScripted] { return park.picks >= pick; }).WaitFor(0.2);
  }

  // Only queues steps; nothing is pressed until the park runs. The conditions therefore capture
  // the object by value, since the loop is long over when they are tested.
  void ScriptPicks(const TourStop& stop, const Visit& visit) {
    ScriptedStudent& student = park.student;
    student.WaitUntil([this] { return rounds == 1; }).WaitFor(0.2);
    for (int object = 1; object <= visit.field; ++object) {
      switch (visit.method) {
        case Options::StepScanning:
          // The scan starts on object 1, so one step is needed for each later object and none for
          // the first.
          if (object > 1) student.Tap(Qt::Key_Space);
          student.Tap(Qt::Key_Return);
          WaitForPick();
          // The object is done already, so this pick is the one that counts as incorrect. It needs
          // a field of more than one, as a single object would have ended the round.
          if (object == 1 && visit.field > 1) {  // object 1 again
            student.Tap(Qt::Key_Return);
            WaitForPick();
          }
          break;
        case Options::MouseOrTouch:
          // The box is looked up when the click is due, because the form need not exist while the
          // script is written.
          student.Click([control = stop.control, object] {
            return static_cast<QWidget*>(activity::ChoiceBox(*LoadedFormAnimation(), control, object));
          });
          WaitForPick();
          break;
        case Options::TimedScanning:
          // The scan moves by itself, so the student waits until it reaches the wanted object
          // before picking.
          student.WaitUntil([object] { return Globvars::ScanPos == object; }).Tap(Qt::Key_Return);
          WaitForPick();
          if (object == 1 && visit.field > 1) {  // object 1 again
            // The repeated pick uses the other key, so both keys are tried with this method.
            student.Tap(Qt::Key_Space);
            WaitForPick();
          }
          break;
        case Options::CauseAndEffect:
          // No choice is made here: each press plays the next object.
          student.Tap(Qt::Key_Space);
          WaitForPick();
          break;
      }
    }
    // Leaves only after the second round has begun, since the picture check runs at its start.
    student.WaitUntil([this] { return rounds == 2; }).WaitFor(0.2).Tap(Qt::Key_Escape);
  }

  ParkHarness park;
  long picksScripted = 0;
  int rounds = 0;
  int activatedAtTheEnd = -1;
  bool allDone = true;
};

// Tells that the sound was asked for; whether its file was there is checked separately through the
// found flag.
bool Played(const QString& name) {
  for (const auto& record : Sound::EffectJournal()) {
    if (record.name == name) return true;
  }
  return false;
}

// The announcer's first phrase of the visit: the activity's introduction.
QString FirstAnnouncement() {
  // The journal is in the order of playing, so the first match is the earliest phrase. With no
  // match the empty name fails the comparison in the test.
  for (const auto& record : Sound::EffectJournal()) {
    if (record.name.startsWith("barker_")) return record.name;
  }
  return {};
}

}  // namespace

TEST_P(ParkTour, EveryObjectIsPlayedAndCounted) {
  const auto& [stop, visit] = GetParam();
  // The whole script must be queued first, as RunPark returns only when the visit is over.
  ScriptPicks(stop, visit);
  CapturedStderr errors;
  ASSERT_TRUE(park.RunPark()) << "the park did not end";
  const bool scanning = visit.method == Options::StepScanning || visit.method == Options::TimedScanning;
  // For a field of 3 the scanning student picks four times: objects 1, 1, 2 and 3. That makes
  // three presses and one incorrect press. A mouse visit makes no repeated pick and expects 0.
  const int incorrect = scanning && visit.field > 1 ? 1 : 0;

  EXPECT_EQ(rounds, 2);
  EXPECT_TRUE(allDone);
  // The repeated pick must not be counted as another object.
  EXPECT_EQ(activatedAtTheEnd, visit.field);
  EXPECT_EQ(FirstAnnouncement().toStdString(), stop.introduction.toStdString());
  EXPECT_TRUE(Played("barker_tada1.wav"));
  EXPECT_TRUE(Played(stop.closingPhrase));
  for (const auto& record : Sound::EffectJournal()) EXPECT_TRUE(record.found) << record.name.toStdString() << " is missing";
  EXPECT_EQ(errors.Text(), "") << "a file the activity asked for is missing";

  const QString stats = park.folder.Read("Tour.sta");
  EXPECT_TRUE(stats.contains(QString("Field of Choices: %1\r\n").arg(visit.field)));
  // Equals the field even when an object was picked twice, because the repeat goes into the
  // incorrect count alone.
  EXPECT_TRUE(stats.contains(QString("Number of Presses = %1\r\n").arg(visit.field)));
  // Without choices nothing can be wrong, so the word must not appear at all; the other methods
  // write the line even when the count is 0.
  if (visit.method == Options::CauseAndEffect) {
    EXPECT_FALSE(stats.contains("Incorrect"));
  } else {
    EXPECT_TRUE(stats.contains(QString("Number of Incorrect Presses = %1\r\n").arg(incorrect)));
  }
}

namespace {

// Four methods with three fields give 12 visits, and with the 16 activities 192 tests.
std::vector<Visit> AllVisits() {
  std::vector<Visit> visits;
  for (int method = 1; method <= 4; ++method) {
    for (int field = 1; field <= 3; ++field) visits.push_back({method, field});
  }
  return visits;
}

// Test names must be unique and made of letters, digits and underscores, as in
// Activity4_Mouse_Field2. The first entry of the table is empty because the methods count from 1.
std::string VisitName(const testing::TestParamInfo<ParkTour::ParamType>& info) {
  const auto& [stop, visit] = info.param;
  const char* methods[] = {"", "StepScan", "Mouse", "TimedScan", "CauseEffect"};
  return "Activity" + std::to_string(stop.activity) + "_" + methods[visit.method] + "_Field" +
         std::to_string(visit.field);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryActivity, ParkTour, testing::Combine(testing::ValuesIn(Tour), testing::ValuesIn(AllVisits())),
                         VisitName);
