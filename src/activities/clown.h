#pragma once

#include <cstdint>

class FormAnimation;

// Water Gun and Clown: in each row a water gun at the left edge squirts its jet into a clown's
// balloon head at the right edge until the head pops; a prize cart rolls in and lets a prize
// slide out to a third of the screen's width.
void SetupClown(FormAnimation& form);
void RunClown(FormAnimation& form);
void AnimateClown(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every object's
// pictures and sounds, and the rows of guns, jets, heads and carts on their lines.
void NameClownMedia();
void PlaceClownScene(FormAnimation& form);
