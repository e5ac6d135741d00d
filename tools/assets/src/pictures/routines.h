// The drawing routines of the recipes, by name: the kit's own (kit.h) and those of each
// activity, or of a group of pictures that several activities share, one file each in this
// folder. A new activity's routines are one more file here exporting its table, one more
// declaration below, one more line in the list in routines.cpp and one more source line in
// tools/assets/CMakeLists.txt.
#pragma once

#include "kit.h"

namespace media {

RoutineTable BalloonRoutines();
RoutineTable BowlingRoutines();
RoutineTable BumperCarsRoutines();
RoutineTable CansRoutines();
RoutineTable CarWashRoutines();
RoutineTable ClownRoutines();
RoutineTable DolphinsRoutines();
RoutineTable IceCreamRoutines();
RoutineTable LauncherRoutines();  // the spring launcher of the ice cream and light bulb activities
RoutineTable LightBulbsRoutines();
RoutineTable MenuRoutines();
RoutineTable PopcornRoutines();
RoutineTable PrizesRoutines();  // the prize cart several activities share
RoutineTable RayGunsRoutines();
RoutineTable RollerCoasterRoutines();
RoutineTable RingTheBellRoutines();
RoutineTable ShootingGalleryRoutines();

// Every routine by name, merged from the tables above and the kit's. Two routines of one name
// are a MediaError, so that no file quietly hides another's routine.
const RoutineTable& Routines();

}  // namespace media
