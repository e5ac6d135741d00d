#pragma once

#include <cstdint>

class FormAnimation;

// Bumper Cars: in each lane the student's car and another drive together and crash, back off,
// crash again, and knock each other into the shaking poles at the two ends of the lane.
void SetupBumperCar(FormAnimation& form);
void RunBumperCar(FormAnimation& form);
void AnimateBumperCar(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every lane's
// pictures, pole frames and sounds, and the lanes of cars between their poles on their lines.
void NameBumperCarMedia();
void PlaceBumperCarScene(FormAnimation& form);
