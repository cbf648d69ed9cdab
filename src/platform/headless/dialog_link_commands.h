#pragma once
// Play-script commands for the native dialogs and the opened links: `answer N`,
// `expect dialog TEXT` and `expect opened TEXT`.
namespace headless {

void registerDialogAndLinkCommands();

}  // namespace headless
