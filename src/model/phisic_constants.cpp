/*
 * Updates the run's counter before the saved one, so the run keeps the new value even when
 * LibConsts.statistics is null.
 */
#include "model/phisic_constants.h"

#include "model/lib_consts.h"
#include "model/my_statistics.h"
#include "utils/log.h"

namespace fw {

void PhisicConstants::setHints(int value) {
    hints_ = value;
    if (LibConsts.statistics)
        LibConsts.statistics->setHints(value);
    else
        Log::error("PhisicConstants", "no saved counters to hold the hints");
}

}  // namespace fw
