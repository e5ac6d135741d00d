#pragma once

#include <QString>
#include <functional>

#include "settings/fixed_array.h"

class FormAnimation;

// The sixteen activities in the park's order: each one's announcer introduction, where the
// exit hint stands while it runs, and its setup, which lays the scene out and plays the
// activity to its end. An activity without a setup is not built yet and is never played.
struct ParkActivity {
  QString name;
  QString introduction;
  bool exitHintAtMidHeight = false;
  std::function<void(FormAnimation&)> setup;
};

FixedArray<ParkActivity, 16>& ParkActivities();  // elements 1..16
