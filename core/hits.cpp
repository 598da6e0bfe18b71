#include "core/hits.h"

namespace core {

void user_bulletcollision(context& /*c*/) {}

}  // namespace core
