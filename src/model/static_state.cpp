#include "model/static_state.h"

#include "content/cg.h"
#include "events/dispatcher.h"
#include "model/game_urls.h"
#include "model/lib_consts.h"
#include "model/manifest_util_ios.h"
#include "model/phisic_constants.h"

namespace fw {

// Each holder of process-wide state resets itself; a new one needs its call here, or its values
// would survive a restart.
void resetStaticState() {
    LibConsts.reset();
    Dispatcher::reset();
    PhisicConstants::reset();
    GameURLs::reset();
    CG::reset();
    ManifestUtil_IOS::resetStatics();
}

}  // namespace fw
