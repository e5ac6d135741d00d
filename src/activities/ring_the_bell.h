#pragma once

#include <cstdint>

class FormAnimation;

// Ring the Bell: one bell tower serves every ball. The picked ball drops onto a ledge, a
// pusher from the right knocks it off onto a seesaw, which shoots a puck up the pole to ring
// the bell; the puck falls back, the ball is thrown off the top and comes home.
void SetupBell(FormAnimation& form);
void RunBell(FormAnimation& form);
void AnimateBell(FormAnimation& form, int16_t& i);

// The parts of the setup and the run before the student plays: the names of the tower's and
// the balls' pictures and of the eight sounds, and the tower with the row of balls above it.
void NameBellMedia();
void PlaceBellScene(FormAnimation& form);
