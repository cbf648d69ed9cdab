#pragma once
// Level 7's unit: the seventh room. The handle from the toolbox goes on the cupboard, which turns
// the room into its second hub view and lets the cupboard open onto a box with four dials. The
// hook and the cord, joined in the bar, fish a note out of the vase: the note gives the box's code
// and opens its lock's gate. The box holds the key to the exit door.
#include <vector>

#include "game/levels/level.h"
#include "game/mechanisms/code_panel.h"
#include "game/mechanisms/dial_lock.h"

namespace game {

// Level 7's flags, each initialised to its start value.
struct Level07Flags {
    bool LV7item1 = false;   // the key has been taken from the box
    bool LV7item2 = false;   // the handle has been taken
    bool LV7item3 = false;   // the fishing hook (slot 3) has been taken
    bool LV7item5 = false;   // the cord (slot 5) has been taken from its nail
    bool LV7link = false;    // the handle is fitted to the cupboard
    bool LV7tekike = false;  // the note (slot 4) is out of the vase; the box's dial lock opens only then
};

// Level 7: the vase, the box's dial lock and the cupboard's handle.
class Level07 final : public Level, public Level07Flags {
public:
    explicit Level07(GameTimeline& game);

    void resetFlags() override { resetTo<Level07Flags>(*this); }

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();

    void LV7vaas_fnc();
    void LV7fr7_fnc();
    void LV7fr12_fnc();
    void LV7noor_fnc();
    void LV7checkCH17();

    // The box on scene 9: its code panel, its dials and the checker's success.
    void setUpBox();
    void tearDownBox();
    mechanisms::CodePanel::Config boxPanel();
    mechanisms::DialLock::Config boxLock();
    void LV7pok();

    mechanisms::CodePanel panel_;
    mechanisms::DialLock lock_;
};

}  // namespace game
