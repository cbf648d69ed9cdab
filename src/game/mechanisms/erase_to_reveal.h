#pragma once
// Dirt over a clue, rubbed away with a wide pen while the right item is selected. A 209 by 209
// mask of opaque white at the instance's offset masks the dirt clip by alpha; strokes are erased
// out of it, and once the box of its fully cleared pixels is large enough the dirt vanishes at
// once. Five stage listeners drive it: press, release, pointer move, and the pointer leaving and
// coming back over the stage, which pauses a stroke and resumes it without a line across the gap.
#include <functional>
#include <memory>
#include <string>

#include "game/mechanisms/erase_mask.h"
#include "game/mechanisms/inputs.h"
#include "game/scene_listeners.h"
#include "runtime/bitmap.h"
#include "runtime/display.h"

namespace game::mechanisms {

class EraseToReveal {
public:
    // The cleared box finishes the erase once its width times its height is above this.
    static constexpr double kDoneArea = 32000;

    // The names of the five stage listeners as the level's story gives them.
    struct Handlers {
        std::string press;
        std::string release;
        std::string move;
        std::string out;
        std::string over;
    };
    struct Config {
        // The mask's top-left corner in stage coordinates.
        rt::Point offset;
        // The level's flag that the erase is finished.
        std::reference_wrapper<bool> erased;
        // The press rule: the item's slot in the right state and lit.
        Condition pressAllowed;
        // The level's own step at each accepted press, before its sound.
        Action onPress;
        // The level's done steps (flags, slots), before the dirt is hidden.
        Action onDone;
        PlayEffect play;
        Handlers handlers = {};
    };

    EraseToReveal(Config config, SceneListeners& listeners);
    EraseToReveal(const EraseToReveal&) = delete;
    EraseToReveal& operator=(const EraseToReveal&) = delete;
    ~EraseToReveal();

    // The scene restore: the dirt hidden once erased.
    void restore(rt::DisplayObject& dirt) const;
    // The eraser's part of the scene set-up after its restore: a new opaque mask added to layer at
    // the offset and made the dirt's mask, a new stroke path with its pen at the pointer, and the
    // five stage listeners.
    void install(rt::DisplayObject& dirt, rt::Container& layer);
    // The mask taken off the display and the listeners removed; the wiping is not kept.
    void teardown();

private:
    void press(const rt::Event& e);
    void release();
    void leave();
    void comeBack(const rt::Event& e);
    void move(const rt::Event& e);
    void finish();
    rt::Point local(const rt::Event& e) const;

    Config config_;
    SceneListeners& listeners_;
    std::shared_ptr<rt::DisplayObject> dirt_;
    std::shared_ptr<rt::Container> layer_;
    std::unique_ptr<EraseMask> mask_;
    std::shared_ptr<rt::Bitmap> maskBitmap_;
    // A stroke is being drawn: pressed with the item selected and not yet released.
    bool doDraw_ = false;
    // The pointer left the stage during a stroke.
    bool resumeDrawing_ = false;
};

}  // namespace game::mechanisms
