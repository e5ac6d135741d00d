#pragma once

#include <cstdint>

class FormAnimation;

// Roller Coaster: in each row a car waits at the left edge on its track before a loop in the
// middle of the screen; it rolls through the loop, comes out at its foot and screams off the
// right edge, comes back a second later to the loop and rolls home backwards, where it brakes.
void SetupRollerCoaster(FormAnimation& form);
void RunRollerCoaster(FormAnimation& form);
void AnimateRollerCoaster(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every car's
// pictures and sounds, and the rows of loops, cars and tracks.
void NameRollerCoasterMedia();
void PlaceRollerCoasterScene(FormAnimation& form);
