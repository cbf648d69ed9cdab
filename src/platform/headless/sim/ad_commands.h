#pragma once
// The play-script commands of the ad layer: ad mode, ad load, ad close, video finish, wifi and
// expect ad, all answered by the simulated networks of the running application; and the shown
// ads as what covers the game.
namespace headless::sim {

void registerAdCommands();

}  // namespace headless::sim
