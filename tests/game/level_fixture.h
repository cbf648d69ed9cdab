#pragma once
// The game tests of one level: its unit and inventory bar, and the helpers every level's tests
// share for putting the slots into states, reading them back, tapping and hearing the effects.
#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "runtime/sound.h"

namespace game::testing {

template <class Unit, int Number>
class LevelTest : public GameTest {
protected:
    Inventory& bar() { return game().level(Number).inventory; }
    Unit& level() { return game().template levelUnit<Unit>(Number); }

    // Slots 1 on in these states (as many as are given), and only the slots given lit.
    void hold(const std::vector<int>& states, const std::vector<int>& lit) {
        for (size_t k = 1; k <= states.size(); ++k) bar().setState(static_cast<int>(k), states[k - 1]);
        for (int k = 1; k <= Inventory::kSlots; ++k) bar().setLit(k, std::find(lit.begin(), lit.end(), k) != lit.end());
    }
    // The same with one slot lit (0: none).
    void hold(const std::vector<int>& states, int lit = 0) { hold(states, std::vector<int>{lit}); }
    // Every slot holding its first item, only the given one lit (0: none).
    void holdAll(int lit) { hold(std::vector<int>(Inventory::kSlots, 2), lit); }
    // One slot in a state, lit or not; the others keep theirs.
    void setSlot(int slot, int state, bool lit) {
        bar().setState(slot, state);
        bar().setLit(slot, lit);
    }
    std::vector<int> states() {
        std::vector<int> s;
        for (int k = 1; k <= Inventory::kSlots; ++k) s.push_back(bar().state(k));
        return s;
    }
    std::vector<int> litSlots() {
        std::vector<int> l;
        for (int k = 1; k <= Inventory::kSlots; ++k)
            if (bar().lit(k)) l.push_back(k);
        return l;
    }

    void tapTimes(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) run("tap " + name);
    }

    // The effects started so far, and those started since such a mark, in order.
    size_t soundMark() { return mixer().plays().size(); }
    std::vector<std::string> soundsSince(size_t mark) {
        std::vector<std::string> names;
        const auto& plays = mixer().plays();
        for (size_t i = mark; i < plays.size(); ++i) names.push_back(plays[i]->soundName());
        return names;
    }
    // How often the sound has been started in this run.
    size_t timesStarted(const std::string& sound) {
        const auto all = soundsSince(0);
        return static_cast<size_t>(std::count(all.begin(), all.end(), sound));
    }
    rt::SoundMixer& mixer() { return runtime().template service<rt::SoundMixer>(); }
};

}  // namespace game::testing
