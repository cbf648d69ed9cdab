#pragma once
// The game on the headless runtime: the root factory that starts it, the names by which scripts
// reach its save stores, and the play-script probe of its members, its effect channel and the
// inventory bar.
#include <memory>
#include <string>

#include "platform/headless/app_host.h"

namespace game {
class GameTimeline;
}

namespace headless {

// Makes the game as the stage's root (the host has loaded the framework's settings).
std::shared_ptr<rt::MovieClip> makeGameRoot(rt::Runtime& runtime);

// "progress" for the game's progress store, "framework" for the framework's save store.
void aliasGameStores(AppHost& host);

// The running game, or null when the root is something else.
game::GameTimeline* runningGame(AppHost& host);

// expect var, expect sound, the inventory's expect slot, lit and unlit, and dump with the game's
// members and slots.
void registerGameCommands();
void registerInventoryCommands();
// One line of the slot states of the level being played (empty outside the levels), for dump.
std::string slotStates(AppHost& host);

}  // namespace headless
