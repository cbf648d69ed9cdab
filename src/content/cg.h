#pragma once
// The one gate through which the game's screens reach what lies outside the rooms: more games,
// the store, rating, the exit request, the level end's full-screen ad, and the content events a
// hosting container may hear on the stage. Every entry point but init takes a touch event that it
// ignores, so it can be a touch listener as it stands.
#include <string>

namespace rt {
class Event;
class Stage;
}  // namespace rt

namespace fw {

class CG {
public:
    static void init(rt::Stage* stage, const std::string& appId);

    static void sys_more_handler(rt::Event* event = nullptr);
    static void sys_store_handler(rt::Event* event = nullptr);
    static void sys_star_handler(rt::Event* event = nullptr);
    static void sys_exit_handler(rt::Event* event = nullptr);

    static void common_introduction_begin_handler(rt::Event* event = nullptr);
    static void common_introduction_end_handler(rt::Event* event = nullptr);
    static void common_main_begin_handler(rt::Event* event = nullptr);
    static void common_main_end_handler(rt::Event* event = nullptr);
    static void common_main_pause_handler(rt::Event* event = nullptr);
    static void common_main_resume_handler(rt::Event* event = nullptr);

    // The level end: the content event at once, the interstitial request 1000 ms later.
    static void ad_fullscreen_show_handler(rt::Event* event = nullptr);

    static constexpr int FULLSCREEN_DELAY_MS = 1000;

    static rt::Stage* stage() { return s_stage; }
    static void reset() { s_stage = nullptr; }

private:
    static inline rt::Stage* s_stage = nullptr;
};

}  // namespace fw
