// The play-script probe of the inventory bar of the level being played: `expect slot K S`,
// `expect lit K` and `expect unlit K`.
#include <charconv>

#include "game/game_timeline.h"
#include "platform/headless/game_probe.h"
#include "platform/headless/script.h"

namespace headless {

namespace {

// The answer of the findSlot function below. The level is borrowed from the game, and both fields
// count only when no error came back, since level is filled in before the slot number has been
// read.
struct SlotOnScreen {
    game::Level* level = nullptr;
    int slot = 0;
};

// The slot named by a script's word, on the level being played; else what is wrong.
CommandResult findSlot(AppHost& host, const std::string& word, SlotOnScreen& out) {
    auto* g = runningGame(host);
    if (!g) return std::string("the game is not running");
    out.level = g->levelShown();
    if (!out.level) return "no level is being played (frame " + std::to_string(g->currentFrame()) + ")";
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out.slot);
    // The range is checked before any lookup, so the inventory is asked only for 1 to kSlots. A
    // word such as "3a" fails because p stops before the a.
    if (ec != std::errc() || p != end || out.slot < 1 || out.slot > game::Inventory::kSlots)
        return "slot " + word + " is not one of 1 to 5";
    // Callers go on to ask for the state and the light without further checks, so the slot and its
    // highlight must both be there.
    if (!out.level->inventory.findSlot(out.slot) || !out.level->inventory.findHighlight(out.slot))
        return "slot " + out.level->inventory.slotName(out.slot) + " is not on the stage";
    return std::nullopt;
}

CommandResult expectSlot(AppHost& host, const std::vector<std::string>& a) {
    SlotOnScreen s;
    if (auto err = findSlot(host, a[0], s)) return err;
    const int state = s.level->inventory.state(s.slot);
    // Compared as script values: the words 2 and 2.0 both match state 2, while a word that is no
    // number is simply a mismatch.
    if (sameValue(rt::Json(state), scriptValue(a[1]))) return std::nullopt;
    return "expected " + s.level->inventory.slotName(s.slot) + " in state " + a[1] + ", found " +
           std::to_string(state);
}

// Serves both lit and unlit. Reaching the last return means the slot is in the other condition, so
// the found text is the opposite of lit and needs no second query.
CommandResult expectLit(AppHost& host, const std::vector<std::string>& a, bool lit) {
    SlotOnScreen s;
    if (auto err = findSlot(host, a[0], s)) return err;
    if (s.level->inventory.lit(s.slot) == lit) return std::nullopt;
    return "expected " + s.level->inventory.slotName(s.slot) + (lit ? " lit" : " unlit") + ", found it " +
           (lit ? "unlit" : "lit");
}

}  // namespace

// For a dump a missing slot is no error: it is left out and the rest are listed. With slots 1 and
// 3 present in states 0 and 2, the second of them lit, the line ends in "1=0 3=2 (lit)".
std::string slotStates(AppHost& host) {
    auto* g = runningGame(host);
    game::Level* level = g ? g->levelShown() : nullptr;
    if (!level) return {};
    std::string line = "slots of " + level->prefix() + ":";
    for (int k = 1; k <= game::Inventory::kSlots; ++k) {
        if (!level->inventory.findSlot(k) || !level->inventory.findHighlight(k)) continue;
        line += " " + std::to_string(k) + "=" + std::to_string(level->inventory.state(k)) +
                (level->inventory.lit(k) ? " (lit)" : "");
    }
    return line + "\n";
}

void registerInventoryCommands() {
    ScriptCommands::add("expect slot", 2, false, expectSlot);
    ScriptCommands::add("expect lit", 1, false,
                        [](AppHost& h, const std::vector<std::string>& a) { return expectLit(h, a, true); });
    ScriptCommands::add("expect unlit", 1, false,
                        [](AppHost& h, const std::vector<std::string>& a) { return expectLit(h, a, false); });
}

}  // namespace headless
