/*
 * Connects the play-script language to the game: it creates the game as the root, names its save
 * stores for scripts and adds commands that look inside it. The probes reach the game through
 * runningGame at every call and keep no pointer, so they still work after a restart or with
 * another root. They read members by name through the game's member table and turn values to and
 * from script words with the helpers of the script layer.
 */
#include "platform/headless/game_probe.h"

#include <iostream>

#include "game/game_timeline.h"
#include "game/progress_store.h"
#include "model/lib_consts.h"
#include "platform/headless/script.h"

namespace headless {

std::shared_ptr<rt::MovieClip> makeGameRoot(rt::Runtime& runtime) {
    return game::GameTimeline::create(runtime);
}

void aliasGameStores(AppHost& host) {
    host.aliasStore("progress", std::string(game::ProgressStore::soName));
    // Set again at each start, so that the alias follows the value SHARED_OBJECT_NAME has once the
    // application is up.
    host.onStart([](AppHost& h) { h.aliasStore("framework", fw::LibConsts.SHARED_OBJECT_NAME); });
}

// The host is asked first because root() dereferences its pointer unchecked. The cast gives null
// for a root of another type.
game::GameTimeline* runningGame(AppHost& host) {
    if (!host.running()) return nullptr;
    return dynamic_cast<game::GameTimeline*>(&host.root());
}

namespace {

constexpr size_t kDumpWidth = 100;

CommandResult noGame() {
    return std::string("the game is not running");
}

CommandResult expectVar(AppHost& host, const std::vector<std::string>& a) {
    auto* g = runningGame(host);
    if (!g) return noGame();
    auto found = g->members().value(a[0]);
    if (!found) return "no game member " + a[0];
    // scriptValue turns the word null into the text "null", so a null member needs this second
    // test.
    if (sameValue(*found, scriptValue(a[1])) || (found->is_null() && a[1] == "null")) return std::nullopt;
    return "expected " + a[0] + " = " + a[1] + ", found " + scriptText(*found);
}

CommandResult expectSound(AppHost& host, const std::vector<std::string>& a) {
    auto* g = runningGame(host);
    if (!g) return noGame();
    const std::string& now = g->sound.myFXChan->soundName();
    if (now == a[0]) return std::nullopt;
    return "expected the effect channel to hold " + a[0] + ", found " + (now.empty() ? "no effect" : now);
}

CommandResult dump(AppHost& host, const std::vector<std::string>&) {
    std::cout << dumpState(host) << slotStates(host);
    if (auto* g = runningGame(host)) {
        // Several members to a line: there are hundreds.
        std::cout << "members:";
        // Starting at the full width makes the first item break the line, so the heading stands
        // alone.
        size_t width = kDumpWidth;
        for (const auto& name : g->members().names()) {
            const std::string item = name + "=" + scriptText(*g->members().value(name));
            if (width + item.size() + 2 > kDumpWidth) {
                std::cout << "\n ";
                // The break has printed one blank. An item of 48 characters then brings the width
                // to 50, and another 48 still fits, as 50 + 48 + 2 is 100.
                width = 1;
            }
            std::cout << " " << item;
            width += item.size() + 1;
        }
        std::cout << "\n";
    }
    std::cout << std::flush;
    return std::nullopt;
}

}  // namespace

void registerGameCommands() {
    ScriptCommands::add("expect var", 2, true, expectVar);
    ScriptCommands::add("expect sound", 1, false, expectSound);
    ScriptCommands::add("dump", 0, false, dump);
    registerInventoryCommands();
}

}  // namespace headless
