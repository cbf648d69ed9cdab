/*
 * Asks through an alert whether to quit, listing labels and actions in the same order; "No" has an
 * empty action.
 */
#include "utils/ane_util.h"

#include "model/my_dialog_for_ios_and_android.h"
#include "runtime/runtime.h"
#include "utils/share_util.h"

namespace fw {

void AneUtil::exitGame() {
    MyDialogForIosAndAndroid::getInstance().showAlert(
        "Quit Game", "Are you sure you want quit the game?", {"More Games", "Yes", "No"},
        {[] { ShareUtil::MOREGAMES(); }, [] { rt::Runtime::current().exit(0); }, {}});
}

}  // namespace fw
