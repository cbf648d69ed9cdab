/*
 * Supplies a playable six-scene level in two halves that must agree: the scene table, which
 * attaches handlers to named instances, and the JSON content, which places those instances on the
 * stage. Both turn a scene number into a frame through frameOf, so the level can stand in for
 * different level numbers. Progress travels through the flags: the item picked up in scene 5 lets
 * the door in scene 1 open, and later visits to the other scenes read the same flags. A renamed
 * instance has to change in the table, the declared uses and the content together.
 */
#include "synthetic_level.h"

#include "game/game_timeline.h"
#include "game/member_registry.h"
#include "game/timeline_layout.h"
#include "runtime/log.h"

namespace game::testing {

namespace {

// Scenes count from 1, so scene 1 is the level's first frame: were that frame 40, scene 3 would be
// frame 42. The scene number is not checked against the level's range.
int frameOf(int number, int scene) {
    return framesOfLevel(number).first + scene - 1;
}

// Places the button on a single frame. An instance that spans several frames needs a first and
// last pair instead, as the badge has.
rt::Json button(const std::string& name, int frame, double x, double y) {
    return {{"name", name}, {"kind", "button"}, {"frames", frame}, {"rect", {x, y, 100, 80}}, {"caption", name}};
}

}  // namespace

// Each row holds a scene number, the setup for showing it and, where needed, a teardown. Flags and
// labels are read inside the closures, so they reflect the moment of the tap and not of
// construction.
SyntheticLevel::SyntheticLevel(GameTimeline& game, int number) : Level(game, number) {
    defineScenes({
        {1, [this] {
             tap("TSTgoDial", "tst_fnc1", [this] { go(Fx::walkPast, {label(3)}); });
             tap("TSTgoCupboard", "tst_fnc2", [this] { go(Fx::walkPast, {label(4)}); });
             levelTap("TSTbadge", "tst_badge", [this] { ++badgeTaps; });
             tap("TSTdoor", "tst_door", [this] {
                 // State 2 of slot 1 is what the pick-up in scene 5 leaves there. Holding the item
                 // is not enough: its slot must also have been tapped to select it.
                 if (!inventory.selected(1, 2)) return;
                 inventory.use(1);
                 TSTopen = true;
                 play(Fx::keyPut);
                 leave(label(2));
             });
         }},
        {2, [this] { tap("TSTexit", "tst_end", [this] { levelExit(); }); },
         [] { rt::traceLine("synthetic: the door-open view torn down"); }},
        {3, [this] {
             dial_.show(game_);
             tap("TSTdial", "tst_dial", [this] {
                 play(Fx::beep);
                 auto& d = clip("TSTdial");
                 // Steps forward and wraps: from frame 3 of 4, 3 % 4 + 1 gives 4, and from frame 4
                 // it gives 1. Three taps from frame 1 reach the frame the checker waits for.
                 d.gotoAndStop(d.currentFrame() % d.totalFrames() + 1);
             });
             tap("TSTback", "tst_back3", [this] { back({{TSTitem1, label(1)}, {TSTopen, label(2)}}); });
             // The release of the tap that led here already counts, because the press has changed
             // the scene before the pointer comes up. Entering and then tapping twice gives 3.
             stageListener(rt::events::MouseUp, "tst_releaseCH3", [this](rt::Event&) { ++releases; });
             frameChecker({"tst_checkCH3", [this] { return clip("TSTdial").currentFrame() == 4; }, [this] {
                               TSTopen = true;
                               play(Fx::safeDoor);
                               // Leaving runs the scene's teardown, so the dial is saved at frame
                               // 4 and this checker comes off before the move.
                               leave(label(2));
                           }});
         },
         [this] { dial_.keep(game_); }},
        {4, [this] {
             if (TSThandleOn) untappable("TSThandle");
             // The first condition that holds decides. Before the pick-up both do, and the next
             // scene, 5, wins; afterwards only the second holds and scene 6 is shown.
             tap("TSTcupboard", "tst_open", [this] { openPair(cupboard_, {{!TSTitem1, Target::next()}, {true, label(6)}}); });
             tap("TSTback", "tst_back4", [this] { back({label(1)}); });
             // The teardown first, then the effect twice through and the flag, then the move.
             tap("TSThandle", "tst_handle", [this] {
                 teardown();
                 play(looped(Fx::putPlace, 2));
                 TSThandleOn = true;
                 move(label(1));
             });
         }},
        {5, [this] {
             tap("TSTitem", "tst_item", [this] {
                 inventory.pickUp(1, 2, TSTitem1);
                 leave(Target::next());
             });
             // Without a target the pair returns to scene 4 from here. Scene 6 lies two frames
             // away from it and names its label.
             tap("TSTclose", "tst_close5", [this] { closePair(cupboard_); });
             // The condition holds at once, so the flag alone keeps looks at 1 over repeated
             // visits.
             frameChecker({"tst_lookCH5", [] { return true; }, [this] { ++looks; }, Solved::StaysDone, &TSTlooked});
         }},
        {6, [this] {
             tap("TSTclose", "tst_close6", [this] { closePair(cupboard_, label(4)); });
             frameChecker({"tst_firstCH6", [this] { return TSTitem1; }, [this] {
                               ++firstFrameActs;
                               play(Fx::tick);
                           },
                           Solved::RemovesItself});
         }},
    });
}

// Uses the number of the level being replaced, so scene 1 is lefkalv1 in level 1 and lefkalv2 in
// level 2.
std::string SyntheticLevel::label(int scene) const {
    return game_.timeline()->labels.at(frameOf(number(), scene));
}

// Registered names are what script lines such as "expect var TSTopen true" can read, so a new flag
// needs an entry here as well.
void SyntheticLevel::registerFlags(MemberRegistry& r) {
    GAME_MEMBER(r, TSTitem1);
    GAME_MEMBER(r, TSTopen);
    GAME_MEMBER(r, TSTcupboardOpen);
    GAME_MEMBER(r, TSTlooked);
    GAME_MEMBER(r, TSTdialFrame);
    GAME_MEMBER(r, TSThandleOn);
}

void SyntheticLevel::declareSceneUses(rt::InstanceUses& uses) {
    const int n = number();
    uses.require(frameOf(n, 1), "TSTgoDial");
    uses.require(frameOf(n, 1), "TSTgoCupboard");
    uses.require(frameOf(n, 1), "TSTdoor");
    uses.require(frameOf(n, 1), "TSTbadge");
    uses.require(frameOf(n, 2), "TSTexit");
    uses.require(frameOf(n, 3), "TSTdial");
    uses.require(frameOf(n, 3), frameOf(n, 4), "TSTback");
    uses.require(frameOf(n, 4), "TSTcupboard");
    uses.require(frameOf(n, 4), "TSThandle");
    uses.require(frameOf(n, 5), "TSTitem");
    uses.require(frameOf(n, 5), frameOf(n, 6), "TSTclose");
}

// Static because the stage file has to be written before the game, and with it the level, is
// created.
rt::Json SyntheticLevel::content(int n) {
    const auto& frames = framesOfLevel(n);
    const std::string p = "LV" + std::to_string(n);
    rt::Json instances = rt::Json::array();
    for (int k = 1; k <= 5; ++k) {
        const std::string s = std::to_string(k);
        instances.push_back(
            {{"name", p + "asi" + s},
             {"kind", "clip"},
             {"frames", {frames.first, frames.last()}},
             {"rect", {230 + (k - 1) * 70, 412, 60, 60}},
             {"clip",
              {{"frames", {"1", "2", "3", "4", "5", "6"}},
               {"children",
                {{{"name", p + "valgus" + s}, {"kind", "clip"}, {"rect", {0, 0, 60, 60}}, {"clip", {{"frames", {"off", "lit"}}}}}}}}}});
    }
    instances.push_back({{"name", p + "kogum"}, {"kind", "clip"}, {"frames", {frames.first, frames.last()}}, {"rect", {0, 0, 0, 0}}});
    // Covers y 200 to 280, which keeps it clear of the back button that starts at 300 in the same
    // column.
    instances.push_back({{"name", "TSTbadge"},
                         {"kind", "button"},
                         {"frames", {frames.first, frames.last()}},
                         {"rect", {600, 200, 100, 80}},
                         {"caption", "a badge over every scene"}});
    instances.push_back(button("TSTgoDial", frameOf(n, 1), 50, 100));
    instances.push_back(button("TSTgoCupboard", frameOf(n, 1), 200, 100));
    instances.push_back(button("TSTdoor", frameOf(n, 1), 350, 100));
    instances.push_back(button("TSTexit", frameOf(n, 2), 350, 100));
    // The four frames are tied to the checker in scene 3, which compares with 4; the tap handler
    // adapts to the count by itself.
    instances.push_back({{"name", "TSTdial"},
                         {"kind", "clip"},
                         {"frames", frameOf(n, 3)},
                         {"rect", {50, 100, 100, 80}},
                         {"clip", {{"frames", {"1", "2", "3", "4"}}}}});
    for (int scene = 3; scene <= 4; ++scene) instances.push_back(button("TSTback", frameOf(n, scene), 600, 300));
    instances.push_back(button("TSTcupboard", frameOf(n, 4), 50, 100));
    instances.push_back(button("TSThandle", frameOf(n, 4), 350, 100));
    instances.push_back(button("TSTitem", frameOf(n, 5), 200, 100));
    instances.push_back(button("TSTclose", frameOf(n, 5), 50, 100));
    instances.push_back(button("TSTclose", frameOf(n, 6), 50, 100));
    return {{"instances", instances}};
}

}  // namespace game::testing
