/*
 * Stores the manifest load result before announcing it, so a listener reading the record finds the
 * new value.
 */
#include "model/lib_consts.h"

#include "events/dispatcher.h"
#include "events/zelv_event.h"

namespace fw {

void LibConstsRecord::setIsLoadMinifestOk(bool value) {
    isLoadMinifestOk_ = value;
    ZelvEvent e(ZelvEvent::LOAD_MANIFEST_AD_OK, value);
    Dispatcher::eventDispatcher.dispatchEvent(e);
}

}  // namespace fw
