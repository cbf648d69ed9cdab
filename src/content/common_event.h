/*
 * Gives the content events their names and a type to travel in. CG builds an event from one of
 * these names and dispatches it on its stage, where a host listens for the same text.
 */
#pragma once
// The content events that the game announces on the stage for a container hosting it.
#include <array>
#include <string_view>

#include "content/base_event.h"

namespace fw {

// Adds no state to BaseEvent: the inherited constructor takes the type, an optional value and two
// flags that default to false.
class CommonEvent : public BaseEvent {
public:
    using BaseEvent::BaseEvent;

    // Each value repeats its constant's name, so a host that knows only the text can subscribe by
    // it; changing a text would silently cut such a host off.
    static constexpr std::string_view contentevent_sys_exit = "contentevent_sys_exit";
    // The six names from here to contentevent_main_resume are announced by the CG handlers of
    // matching name, such as common_main_pause_handler() for contentevent_main_pause.
    static constexpr std::string_view contentevent_introduction_begin = "contentevent_introduction_begin";
    static constexpr std::string_view contentevent_introduction_end = "contentevent_introduction_end";
    static constexpr std::string_view contentevent_main_begin = "contentevent_main_begin";
    static constexpr std::string_view contentevent_main_end = "contentevent_main_end";
    static constexpr std::string_view contentevent_main_pause = "contentevent_main_pause";
    static constexpr std::string_view contentevent_main_resume = "contentevent_main_resume";
    static constexpr std::string_view contentevent_vgamepad_show = "contentevent_vgamepad_show";
    static constexpr std::string_view contentevent_vgamepad_hide = "contentevent_vgamepad_hide";
    static constexpr std::string_view contentevent_admob_show = "contentevent_admob_show";
    static constexpr std::string_view contentevent_admob_hide = "contentevent_admob_hide";
    static constexpr std::string_view contentevent_admob_introduction_show = "contentevent_admob_introduction_show";
    static constexpr std::string_view contentevent_admob_introduction_hide = "contentevent_admob_introduction_hide";
    static constexpr std::string_view contentevent_admob_static_show = "contentevent_admob_static_show";
    static constexpr std::string_view contentevent_admob_static_hide = "contentevent_admob_static_hide";
    static constexpr std::string_view contentevent_admob_dynamic_show = "contentevent_admob_dynamic_show";
    static constexpr std::string_view contentevent_admob_dynamic_hide = "contentevent_admob_dynamic_hide";
    static constexpr std::string_view contentevent_admob_big_show = "contentevent_admob_big_show";
    static constexpr std::string_view contentevent_admob_big_hide = "contentevent_admob_big_hide";
    // Announced by CG::ad_fullscreen_show_handler() before it schedules the interstitial request,
    // so it says that an ad is about to be asked for, not that one is on screen.
    static constexpr std::string_view contentevent_admob_fullscreen_show = "contentevent_admob_fullscreen_show";
};

}  // namespace fw
