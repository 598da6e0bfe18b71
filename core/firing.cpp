#include "core/firing.h"

namespace core {

void bulletactivate(context& /*c*/) {}

}  // namespace core
