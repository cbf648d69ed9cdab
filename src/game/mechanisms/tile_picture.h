#pragma once
// A picture cut into tiles, each turned by a quarter turn per tap through 0, 90, 180 and -90
// degrees; a frame checker solves it once every tile stands at 0. Every visit sets the same
// start angles again, so turns made on a visit that did not solve it are lost.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/mechanisms/inputs.h"
#include "game/scene_listeners.h"
#include "runtime/display.h"

namespace rt {
class InstanceUses;
}

namespace game::mechanisms {

class TilePicture {
public:
    struct Config {
        // One per tile, each 0, 90, 180 or -90.
        std::vector<double> startAngles;
        Fx tapSound;
        Condition gate;
        // The completion steps, then the scene teardown and the move, in the level's order.
        Action onSolved;
        PlayEffect play;
        // The names of the tiles' one tap handler and of the frame checker, as the level's story
        // gives them.
        std::string tileHandler = {};
        std::string checker = {};
    };

    // Where a picture's tiles stand: clips named by the stem and their number from 1 ("LV8pz"
    // names LV8pz1 to LV8pz12).
    struct Placement {
        std::string_view stem;
        int count;

        // The tiles on the current frame of the timeline.
        std::vector<rt::DisplayObject*> lookUp(rt::Container& timeline) const;
        // Their paths, for the start-up check of the picture's frame.
        void declareUses(rt::InstanceUses& uses, int frame) const;
    };

    // Refuses (std::invalid_argument) a start angle that a tap could never bring to 0.
    TilePicture(Config config, SceneListeners& listeners);
    TilePicture(const TilePicture&) = delete;
    TilePicture& operator=(const TilePicture&) = delete;
    ~TilePicture();

    // The picture's part of the scene set-up: the start angles, a listener on every tile and the
    // frame checker. One tile per start angle (else std::invalid_argument).
    void install(const std::vector<rt::DisplayObject*>& tiles);
    void teardown();

    // For completion steps: the tiles, themselves and their children, stop taking taps.
    void makeInsensitive();

private:
    bool solved() const;
    void turn(rt::DisplayObject& tile);
    void check();

    Config config_;
    SceneListeners& listeners_;
    std::vector<std::shared_ptr<rt::DisplayObject>> tiles_;
};

}  // namespace game::mechanisms
