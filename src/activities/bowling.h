#pragma once

#include <cstdint>

class FormAnimation;

// Bowling: in each lane a ball at the left edge rolls into its pins at two thirds of the
// screen's width; the pins fall and slide off the right edge, and a pusher comes in from the
// right and sends the ball back to its start.
void SetupBowling(FormAnimation& form);
void RunBowling(FormAnimation& form);
void AnimateBowling(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every lane's
// pictures and sounds, and the lanes of pins, balls and hidden pushers on their lines.
void NameBowlingMedia();
void PlaceBowlingScene(FormAnimation& form);
