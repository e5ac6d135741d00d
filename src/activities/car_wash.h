#pragma once

#include <cstdint>

class FormAnimation;

// Car Wash: a dirty racing car in each row drives through the wash station at a third of the
// screen's width, comes out clean and parks a clean copy of itself at the right edge.
void SetupCarWash(FormAnimation& form);
void RunCarWash(FormAnimation& form);
void AnimateCarWash(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every car's
// pictures and sounds, and the rows of cars and stations on their lines.
void NameCarWashMedia();
void PlaceCarWashScene(FormAnimation& form);
