#pragma once
// The app's analytics start: one session per run with the app version and the platform's key,
// and the "Game started" event with the screen resolution.
namespace fw {

class GameFlurry {
public:
    static void startSession();
    // Whether the session set-up has run in this run.
    static bool isInitialized();
};

}  // namespace fw
