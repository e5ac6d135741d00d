#pragma once

#include <cstdint>

class FormAnimation;

// Hit the Balloon: in each row a dart at the left edge flies into a balloon at the right edge,
// which bursts; a prize board rolls in and leaves a yoyo at a third of the screen's width. The
// animation watches for the student leaving while it runs.
void SetupBalloon(FormAnimation& form);
void RunBalloon(FormAnimation& form);
void AnimateBalloon(FormAnimation& form, int16_t& i);

// The parts of the setup and the run before the student plays: the names of every object's
// pictures and sounds, and the rows of darts, balloons and boards.
void NameBalloonMedia();
void PlaceBalloonScene(FormAnimation& form);
