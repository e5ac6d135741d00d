#pragma once

#include <cstdint>

class FormAnimation;

// Popcorn Machine: a popcorn cart stands at the top right and empty striped bags in a row at
// the top left. The picked bag travels under the cart's chute and is filled with popcorn; the
// cart rises away and comes back down as a butter jar that butters the bag; the bag goes home
// full, leaving a filled copy of itself below, and the cart comes back.
void SetupPopcorn(FormAnimation& form);
void RunPopcorn(FormAnimation& form);
void AnimatePopcorn(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every object's
// pictures, and the cart, its popcorn, the bags and the bars between them.
void NamePopcornMedia();
void PlacePopcornScene(FormAnimation& form);
