#pragma once
// Level 10's unit: the tenth room. The pick breaks the brick, behind which lies item 6 and after
// which the four posts open the hole with the Horus statue; the sarcophagus opens to its nine
// tiles tapped in order and gives the Anubis statue. Both statues on their places open the niche
// of item 7; items 6, 7 and 4 set into the eye open it onto the key of the door. Four hub views
// (one per set of statues placed), the door-open view with its two exits and twenty-four
// close-ups.
#include <string>
#include <vector>

#include "game/levels/level.h"
#include "game/levels/saved_clip_frame.h"
#include "game/mechanisms/code_panel.h"
#include "game/mechanisms/dial_lock.h"

namespace game {

// Level 10's flags, each initialised to its start value.
struct Level10Flags {
    bool LV10item1 = false;    // the key has been taken
    bool LV10item2 = false;    // the pick has been taken
    bool LV10item3 = false;    // the Horus statue has been taken
    bool LV10item4 = false;    // item 4 has been taken
    bool LV10item5 = false;    // the Anubis statue has been taken
    bool LV10item6 = false;    // item 6 has been taken
    bool LV10item7 = false;    // item 7 has been taken
    bool LV10horus = false;    // the Horus statue stands in its place
    bool LV10anubis = false;   // the Anubis statue stands in its place
    bool LV10tellis = false;   // the brick is broken
    bool LV10maasAuk = false;  // the posts are solved and the hole is open
    bool LV10sarko = false;    // the sarcophagus is open
    double LV10silm = 1;       // the eye clip's saved frame
};

// Level 10: the two statues, the brick, the posts, the eye and the tap-order tiles.
class Level10 final : public Level, public Level10Flags {
public:
    explicit Level10(GameTimeline& game);

    void resetFlags() override { resetTo<Level10Flags>(*this); }

    // The tiles tapped so far; emptied on each visit of the tiles, so neither the start-up nor the
    // install sets it.
    std::string LV10stringCH21;

protected:
    void registerFlags(MemberRegistry& registry) override;
    void declareSceneUses(rt::InstanceUses& uses) override;

private:
    std::vector<Hotspot> hotspotTable();
    std::vector<Scene> sceneTable();

    void LV10fr8_fnc();
    // The two statues' places: `placed` is the statue's flag, `other` the other statue's.
    void placeStatue(int slot, int usedState, bool& placed, bool other);
    void LV10fr28_fnc();

    // The eye and its restore.
    void LV10checkCH15();
    void LV10ehitame_fnc();

    // The posts and the tap-order tiles.
    mechanisms::DialLock::Config postsLock();
    mechanisms::CodePanel::Config tilesPanel();
    void setUpTiles();
    void LV10mm(int tile);
    void LV10goho();
    void resetTiles();

    SavedClipFrame eye_;
    mechanisms::DialLock posts_;
    mechanisms::CodePanel tilePanel_;
};

}  // namespace game
