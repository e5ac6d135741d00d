#pragma once

#include <cstdint>

class FormAnimation;

// Dolphins: at the top of each column a box with a ball on a hanging string, at the bottom one
// strip of water; a dolphin leaps to its string, pulls the ball down, bounces it on its nose,
// flings it up off the screen and dives with a splash, and the ball falls back.
void SetupDolphin(FormAnimation& form);
void RunDolphin(FormAnimation& form);
void AnimateDolphin(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every object's
// pictures and sounds, and the columns of boxes, balls, strings and dolphins over the water.
// The scene returns false when the student asked to leave before it was shown.
void NameDolphinMedia();
bool PlaceDolphinScene(FormAnimation& form);
