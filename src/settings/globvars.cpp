/*
 * Saturating increment for 16-bit counters: 32766 becomes 32767, which then stays.
 */
#include "settings/globvars.h"

#include <limits>

namespace Globvars {

void CountOne(int16_t& counter) {
  if (counter < std::numeric_limits<int16_t>::max()) ++counter;
}

}  // namespace Globvars
