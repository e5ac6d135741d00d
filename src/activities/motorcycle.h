#pragma once

#include <cstdint>

class FormAnimation;

// Motorcycle Stunts: in each row a motorcycle stands on a ledge at the left edge and a stack of
// pipes on the ground a little further right. The picked motorcycle revs, rides off the ledge
// with a short wheelie, sails over the pipes, lands and rides off the right edge; a second one
// facing back then comes in from the right and crashes into the pipes, which break.
void SetupMotorcycle(FormAnimation& form);
void RunMotorcycle(FormAnimation& form);
void AnimateMotorcycle(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every object's
// pictures and sounds, and the rows of ground lines, ledges, motorcycles and pipes.
void NameMotorcycleMedia();
void PlaceMotorcycleScene(FormAnimation& form);
