#pragma once
// A runtime with a small synthetic timeline on the stage, the effects a mechanism plays, and
// taps and drags delivered as the player's input, for the tests of the shared puzzle mechanisms.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/mechanisms/inputs.h"
#include "game/scene_listeners.h"
#include "runtime/fixture.h"

namespace game::mechanisms::testing {

class MechanismTest : public rt::testing::RuntimeTest {
protected:
    std::shared_ptr<rt::MovieClip> root;
    SceneListeners listeners;
    std::vector<std::string> effects;

    PlayEffect recorder() {
        return [this](Fx e) { effects.emplace_back(effectSound(e).name); };
    }

    void load(const std::string& json) { root = makeRoot(json); }

    void pointer(rt::Input::Type type, double x, double y) { runtime->deliverNow({type, x, y}); }
    void press(double x, double y) { pointer(rt::Input::Type::Press, x, y); }
    void moveTo(double x, double y) { pointer(rt::Input::Type::Move, x, y); }
    void release(double x, double y) { pointer(rt::Input::Type::Release, x, y); }

    // Presses and releases the middle of an object, as a finger would.
    void tap(const rt::DisplayObject& o) {
        const rt::Rect r = o.stageBounds();
        press(r.x + r.width / 2, r.y + r.height / 2);
        release(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tap(std::string_view path) { tap(root->get(path)); }
    void tapTimes(std::string_view path, int times) {
        for (int i = 0; i < times; ++i) tap(path);
    }

    rt::MovieClip& clip(std::string_view path) { return root->clip(path); }
    // One displayed frame: the frame checkers run.
    void frame() { runtime->runFrame(); }
};

}  // namespace game::mechanisms::testing
