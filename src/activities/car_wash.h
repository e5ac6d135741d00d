#pragma once

#include <cstdint>

class FormAnimation;

// Car Wash: a dirty racing car in each row drives through the wash station at a third of the
// screen's width, comes out clean and parks a clean copy of itself at the right edge.
void SetupCarWash(FormAnimation& form);
void RunCarWash(FormAnimation& form);
void AnimateCarWash(FormAnimation& form, int16_t i);
