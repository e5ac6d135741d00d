#pragma once

#include <cstdint>

class FormAnimation;

// Light the Bulbs: in each column a coloured pusher at the bottom flings a battery up against a
// bulb at the top, and the bulb bursts into light with an electric zap; the battery stays there.
void SetupBulb(FormAnimation& form);
void RunBulb(FormAnimation& form);
void AnimateBulb(FormAnimation& form, int16_t i);

// The parts of the setup and the run before the student plays: the names of every object's
// pictures and sounds, and the columns of bulbs, batteries and pushers between their bars.
void NameBulbMedia();
void PlaceBulbScene(FormAnimation& form);
