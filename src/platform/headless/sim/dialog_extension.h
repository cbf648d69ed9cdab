#pragma once
// The device's extension for the dialog with a list of buttons: it shows the dialog through the
// runtime's native dialogs and reports the pressed button's index as a status event.
namespace rt {
class Runtime;
}

namespace headless::sim {

void addDialogExtension(rt::Runtime& runtime);

}  // namespace headless::sim
