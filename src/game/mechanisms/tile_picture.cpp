/*
 * Runs a rotation puzzle whose state is the tiles' own rotation values. The constructor vets the
 * start angles, install writes them to the clips and adds the listeners, and a tap moves one tile
 * a step along a fixed cycle. The frame checker compares the rotations with 0 and hands over to
 * onSolved once the gate also holds. Teardown drops the listeners and the held tiles, so install
 * must run again before another solve.
 */
#include "game/mechanisms/tile_picture.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/runtime.h"
#include "runtime/stage_data.h"

namespace game::mechanisms {

namespace {
// The angle after one more quarter turn; an angle that is none of the four takes no turn.
bool nextAngle(double angle, double& next) {
    // The comparisons are exact, which works because the cycle holds only whole numbers: a tile at
    // 90 goes to 180, -90 and then 0 in three taps, while 270 is refused.
    if (angle == 0) next = 90;
    else if (angle == 90) next = 180;
    else if (angle == 180) next = -90;
    else if (angle == -90) next = 0;
    else return false;
    return true;
}
}  // namespace

std::vector<rt::DisplayObject*> TilePicture::Placement::lookUp(rt::Container& timeline) const {
    std::vector<rt::DisplayObject*> tiles;
    for (int k = 1; k <= count; ++k)
        tiles.push_back(&timeline.get<rt::DisplayObject>(std::string(stem) + std::to_string(k)));
    return tiles;
}

void TilePicture::Placement::declareUses(rt::InstanceUses& uses, int frame) const {
    for (int k = 1; k <= count; ++k) uses.require(frame, std::string(stem) + std::to_string(k));
}

TilePicture::TilePicture(Config config, SceneListeners& listeners) : config_(std::move(config)), listeners_(listeners) {
    double next = 0;
    for (size_t i = 0; i < config_.startAngles.size(); ++i)
        if (!nextAngle(config_.startAngles[i], next))
            throw std::invalid_argument("tile " + std::to_string(i + 1) + " starts at " +
                                        std::to_string(config_.startAngles[i]) +
                                        " degrees, not 0, 90, 180 or -90");
}

TilePicture::~TilePicture() { listeners_.removeOwnedBy(this); }

void TilePicture::install(const std::vector<rt::DisplayObject*>& tiles) {
    if (tiles.size() != config_.startAngles.size())
        throw std::invalid_argument("tile picture of " + std::to_string(config_.startAngles.size()) +
                                    " start angles given " + std::to_string(tiles.size()) + " tiles");
    tiles_.clear();
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) throw std::invalid_argument("tile picture given no object for a tile");
        tiles_.push_back(hold(*tiles[i]));
        tiles_.back()->rotation = config_.startAngles[i];
    }
    // The handlers capture raw tile pointers, which tiles_ keeps alive; teardown therefore removes
    // the listeners before it clears tiles_.
    for (auto& tile : tiles_)
        listeners_.add(*tile, rt::events::MouseDown, {config_.tileHandler, this},
                       [this, t = tile.get()](rt::Event&) { turn(*t); });
    listeners_.add(rt::Runtime::current().stage(), rt::events::EnterFrame, {config_.checker, this},
                   [this](rt::Event&) { check(); });
}

void TilePicture::teardown() {
    listeners_.removeOwnedBy(this);
    tiles_.clear();
}

void TilePicture::makeInsensitive() {
    for (auto& tile : tiles_) {
        tile->mouseEnabled = false;
        if (auto* c = dynamic_cast<rt::Container*>(tile.get())) c->mouseChildren = false;
    }
}

bool TilePicture::solved() const {
    return std::all_of(tiles_.begin(), tiles_.end(), [](const auto& t) { return t->rotation == 0; });
}

void TilePicture::turn(rt::DisplayObject& tile) {
    double next = 0;
    if (!nextAngle(tile.rotation, next)) return;
    play(config_.play, config_.tapSound);
    tile.rotation = next;
}

void TilePicture::check() {
    // With no tiles held solved() is true, since all_of accepts an empty range, hence the separate
    // empty test.
    if (tiles_.empty() || !holds(config_.gate) || !solved()) return;
    // No flag records the solve: unless onSolved takes the checker off, it can run again on the
    // next frame.
    run(config_.onSolved);
}

}  // namespace game::mechanisms
