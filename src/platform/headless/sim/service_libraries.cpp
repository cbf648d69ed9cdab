/*
 * Registers the service libraries by calling the add function of each one; the share sheet's own
 * function adds nothing unless the device runs Android.
 */
#include "platform/headless/sim/service_libraries.h"

#include "platform/headless/sim/analytics.h"
#include "platform/headless/sim/dialog_extension.h"
#include "platform/headless/sim/rating_prompt.h"
#include "platform/headless/sim/share_sheet.h"

namespace headless::sim {

void addServiceLibraries(rt::Runtime& runtime) {
    addAnalytics(runtime);
    addRatingPrompt(runtime);
    addDialogExtension(runtime);
    addShareSheet(runtime);
}

}  // namespace headless::sim
