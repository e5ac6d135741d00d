/*
 * Ties the sixteen activities to their introduction sounds, exit hint places and setup routines in
 * one table, built on the first call and handed out by reference after that. Running an activity
 * means calling the setup of its element with the play window, which this code only stores and
 * never calls.
 */
#include "stage/park_activities.h"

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

// The reference is not const: an entry that a caller changes stays changed for later calls.
FixedArray<ParkActivity, 16>& ParkActivities() {
  // The lambda runs once, when the function is first entered, so no other file's static
  // initialisation can see the table half built.
  static FixedArray<ParkActivity, 16> activities = [] {
    FixedArray<ParkActivity, 16> table;
    table[1] = {"Water Gun and Clown", "barker_clown.wav", false, SetupClown};
    table[2] = {"Shooting Gallery", "barker_duck.wav", false, SetupDuck};
    table[3] = {"Knock Over the Cans", "barker_cans.wav", false, SetupCans};
    // The third value is exitHintAtMidHeight, true here and for element 6.
    table[4] = {"Popcorn Machine", "barker_popcorn.wav", true, SetupPopcorn};
    table[5] = {"Ray Guns", "barker_raygun.wav", false, SetupRayGun};
    table[6] = {"Dolphins", "barker_dolphin.wav", true, SetupDolphin};
    table[7] = {"Bumper Cars", "barker_bumper_cars.wav", false, SetupBumperCar};
    table[8] = {"Bowling", "barker_bowling.wav", false, SetupBowling};
    table[9] = {"Hit the Balloon", "barker_balloons.wav", false, SetupBalloon};
    table[10] = {"Motorcycle Stunts", "barker_motorcycle.wav", false, SetupMotorcycle};
    table[11] = {"Ring the Bell", "barker_bell.wav", false, SetupBell};
    table[12] = {"Ice Cream Machine", "barker_icecream.wav", false, SetupIceCream};
    table[13] = {"Ferris Wheel", "barker_ferris_wheel.wav", false, SetupFerrisWheel};
    table[14] = {"Light the Bulbs", "barker_bulbs.wav", false, SetupBulb};
    table[15] = {"Roller Coaster", "barker_roller_coaster.wav", false, SetupRollerCoaster};
    table[16] = {"Car Wash", "barker_car_wash.wav", false, SetupCarWash};
    return table;
  }();
  return activities;
}
