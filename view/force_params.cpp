#include "view/force_params.h"

namespace kavrino {

TForceParams ForceParams;

}  // namespace kavrino
