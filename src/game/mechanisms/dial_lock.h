#pragma once
// A row of dials turned by tapping, each a clip whose frame is its value, and a frame checker
// that runs the level's success actions once every dial shows its answer frame while the gate
// holds and the lock is not yet solved. Levels use from two to seven dials of 3 to 12 frames;
// a dial may drive a mirror clip that always shows its frame.
#include <functional>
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

class DialLock {
public:
    struct Config {
        // The frames every dial turns through, 1 to frames.
        int frames = 10;
        // One frame per dial, each within 1..frames.
        std::vector<int> answer;
        Fx dialSound = Fx::swis;
        Condition gate;
        // The done test: true once the lock is solved, which keeps the checker from acting.
        Condition solved;
        // The success actions in the level's order (sound, flags, clips, teardown and move).
        Action onOpen;
        // Called after each turn with the dial's index and new frame (a dial driving a number).
        std::function<void(size_t dial, int frame)> onTurn;
        PlayEffect play;
        // The names of the dials' tap handler and of the frame checker, as the level's story gives
        // them: one name for every dial ("kohv"), or one per dial ("kohhv1" to "kohhv4").
        std::vector<std::string> dialHandlers = {};
        std::string checker = {};
    };
    struct Dial {
        rt::MovieClip* clip = nullptr;
        rt::MovieClip* mirror = nullptr;
    };
    // Where a lock's dials stand: clips named by the stem, their number from 1 and what follows it
    // ("LV9nu" and "_2" name LV9nu1_2, LV9nu2_2, ...), each with its mirror where the lock has
    // mirrors, named by the dial's name and the mirror's ending ("_dup": LV7nu1_dup).
    struct Placement {
        std::string_view stem;
        int count;
        std::string_view after = {};
        std::string_view mirror = {};

        // The name of dial k, from 1.
        std::string dial(int k) const;
        // The dials with their mirrors on the current frame of the timeline.
        std::vector<Dial> lookUp(rt::Container& timeline) const;
        // The dial clips alone (a code panel's parts).
        std::vector<rt::DisplayObject*> parts(rt::Container& timeline) const;
        // The dials' and the mirrors' paths, for the start-up check of the lock's frame.
        void declareUses(rt::InstanceUses& uses, int frame) const;
    };

    // Refuses (std::invalid_argument) a lock whose answer its dials can never show, so that a
    // typo in an answer fails at once instead of leaving a room unsolvable, and dial handler
    // names that are neither one nor one per dial.
    DialLock(Config config, SceneListeners& listeners);
    DialLock(const DialLock&) = delete;
    DialLock& operator=(const DialLock&) = delete;
    ~DialLock();

    // The dial listeners and the frame checker, one dial per answer frame (else
    // std::invalid_argument).
    void install(const std::vector<Dial>& dials);
    void teardown();

    // For success actions: a checker that removes itself, and dials that stop taking taps.
    void removeChecker();
    void setDialsTouchable(bool touchable);
    // Every dial (and its mirror) to one frame, which may lie past the turning range (level 11's
    // success shows its dials on a fifth frame, where a tap no longer turns them).
    void setDialsTo(int frame);
    // The answer frames, dial 1 first: what a solved lock's restore shows.
    const std::vector<int>& answer() const { return config_.answer; }

private:
    bool showsAnswer() const;
    void turn(size_t dial);
    void check();

    struct Held {
        std::shared_ptr<rt::MovieClip> clip;
        std::shared_ptr<rt::MovieClip> mirror;
    };
    Config config_;
    SceneListeners& listeners_;
    std::vector<Held> dials_;
};

}  // namespace game::mechanisms
