#pragma once

#include <cstdint>

class FormAnimation;

// Shooting Gallery: in each column a gun at the bottom shoots its bullet up to a target
// hanging at the top (a smiley, a pinwheel, a duck), the target spins ten times, and the
// bullet drops back into the gun.
void SetupDuck(FormAnimation& form);
void RunDuck(FormAnimation& form);
void AnimateDuck(FormAnimation& form, int16_t& i);

// The parts of the setup and the run before the student plays: the names of every object's
// pictures and sounds, and the columns of targets and guns between their bars.
void NameDuckMedia();
void PlaceDuckScene(FormAnimation& form);
