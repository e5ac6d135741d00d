#pragma once

#include <cstdint>

class FormAnimation;

// Knock Over the Cans: in each row a ball at the left edge rolls into a pyramid of cans at the
// right edge; the cans topple, a bulldozer pushes all off the screen, and a prize cart rolls
// in and leaves a prize at a third of the screen's width.
void SetupCans(FormAnimation& form);
void RunCans(FormAnimation& form);
void AnimateCans(FormAnimation& form, int16_t& i);

// The parts of the setup and the run before the student plays: the names of every object's
// pictures and sounds, and the rows of balls, cans, bulldozers and carts on their floors.
void NameCansMedia();
void PlaceCansScene(FormAnimation& form);
