// The one lookup of drawing routines: the kit's table and every activity's, merged.
#include "routines.h"

#include <initializer_list>

namespace media {
namespace {

// Routines() builds its table here once, on first use; emplace refuses a name already present, so
// a clash throws whatever the order of the tables.
RoutineTable Merged(std::initializer_list<RoutineTable> tables) {
  RoutineTable all;
  for (const RoutineTable& table : tables)
    for (const auto& [name, routine] : table)
      if (!all.emplace(name, routine).second)
        throw MediaError("two drawing routines are called " + name.toStdString());
  return all;
}

}  // namespace

const RoutineTable& Routines() {
  // Initialised on the first call and kept until the program ends, so callers may hold the
  // reference. If Merged throws, the table stays unbuilt and the next call tries again.
  static const RoutineTable table = Merged({
      KitRoutines(),
      BalloonRoutines(),
      BowlingRoutines(),
      BumperCarsRoutines(),
      CansRoutines(),
      CarWashRoutines(),
      ClownRoutines(),
      DolphinsRoutines(),
      IceCreamRoutines(),
      LauncherRoutines(),
      LightBulbsRoutines(),
      MenuRoutines(),
      PopcornRoutines(),
      PrizesRoutines(),
      RayGunsRoutines(),
      RollerCoasterRoutines(),
      RingTheBellRoutines(),
      ShootingGalleryRoutines(),
  });
  return table;
}

}  // namespace media
