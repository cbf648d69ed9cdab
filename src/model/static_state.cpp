#include "model/static_state.h"

#include "events/dispatcher.h"
#include "model/lib_consts.h"
#include "model/phisic_constants.h"

namespace fw {

void resetStaticState() {
    LibConsts.reset();
    Dispatcher::reset();
    PhisicConstants::reset();
}

}  // namespace fw
