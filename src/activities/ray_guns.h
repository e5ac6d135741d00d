#pragma once

#include <cstdint>

class FormAnimation;

// Ray Guns: the gun in each row fires a bolt into the rocket at the middle of the screen, which
// blasts off, flies behind the planet at the right edge and leaves the planet to explode.
void SetupRayGun(FormAnimation& form);
void RunRayGun(FormAnimation& form);
void AnimateRayGun(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every row's
// pictures, and the rows of guns, rockets and planets.
void NameRayGunMedia();
void PlaceRayGunScene(FormAnimation& form);
