#pragma once

#include <cstdint>

class FormAnimation;

// Ice Cream Machine: in each column a flipper at the bottom flicks an empty cone up to the
// nozzle of an ice cream machine at the top, the machine fills it with a swirl, and the filled
// cone comes back down onto the flipper.
void SetupIceCream(FormAnimation& form);
void RunIceCream(FormAnimation& form);
void AnimateIceCream(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every object's
// pictures and sounds, and the columns of machines, cones and flippers between their bars.
void NameIceCreamMedia();
void PlaceIceCreamScene(FormAnimation& form);
