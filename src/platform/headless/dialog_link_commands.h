#pragma once
// Play-script commands for the native dialogs and the opened links: `answer N`,
// `expect dialog TEXT` and `expect opened TEXT`; and the open dialog as what covers the game.
namespace headless {

void registerDialogAndLinkCommands();

}  // namespace headless
