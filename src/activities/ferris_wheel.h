#pragma once

#include <cstdint>

class FormAnimation;

// Ferris Wheel: six gondolas on a red rim stand right of the screen's middle; at the left edge
// up to three buttons, one above the other. The picked button turns the wheel once clockwise,
// once anticlockwise, or once each way, to a spinning sound.
void SetupFerrisWheel(FormAnimation& form);
void RunFerrisWheel(FormAnimation& form);
void AnimateFerrisWheel(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of the buttons', the
// cars' and the sound's files, and the wheel with its first rim and the buttons in their rows.
void NameFerrisWheelMedia();
void PlaceFerrisWheelScene(FormAnimation& form);
