#pragma once
// Native-service shortcuts of the framework.
namespace fw {

class AneUtil {
public:
    // The quit dialog: "More Games", "Yes" (ends the app) and "No".
    static void exitGame();
};

}  // namespace fw
