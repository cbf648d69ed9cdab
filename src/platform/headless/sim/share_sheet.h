#pragma once
// The Android share sheet's extension: it hands the title, the text and the chooser's title to
// the runtime's link opener, which keeps and shows them. Devices of other systems lack it.
namespace rt {
class Runtime;
}

namespace headless::sim {

void addShareSheet(rt::Runtime& runtime);

}  // namespace headless::sim
