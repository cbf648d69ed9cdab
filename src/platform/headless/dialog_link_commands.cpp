/*
 * Lets a play script press a button of the open dialog and check the text of that dialog or of the
 * link opened last. A handler returns nothing on success and otherwise a sentence with what was
 * expected and what was found, which runCommand prefixes with the script line. The same
 * registration adds the dialog as a cover, so tap, rub and key are refused while one is open.
 */
#include "platform/headless/dialog_link_commands.h"

#include <charconv>

#include "platform/headless/script.h"
#include "runtime/dialogs.h"
#include "runtime/links.h"

namespace headless {
namespace {

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

std::string describe(const rt::Dialog& d) {
    return "dialog " + inQuotes(d.title) + ": " + inQuotes(d.message);
}

CommandResult cmdAnswer(AppHost& host, const std::vector<std::string>& a) {
    int n = 0;
    const char* end = a[0].data() + a[0].size();
    auto [p, ec] = std::from_chars(a[0].data(), end, n);
    // The whole word must be a number: "2x" stops before the end, an overflowing one sets ec, and
    // 0 is below the first button.
    if (ec != std::errc() || p != end || n < 1)
        return "answer takes a button number from 1, found " + inQuotes(a[0]);
    if (!host.runtime().service<rt::Dialogs>().current())
        return "expected a dialog to answer with button " + a[0] + ", found no dialog open";
    if (auto err = scriptDriver().answer(host, n)) return "cannot answer " + a[0] + ": " + *err;
    return std::nullopt;
}

CommandResult cmdExpectDialog(AppHost& host, const std::vector<std::string>& a) {
    const rt::Dialog* d = host.runtime().service<rt::Dialogs>().current();
    const std::string expected = "expected a dialog showing " + inQuotes(a[0]);
    if (!d) return expected + ", found no dialog open";
    // A case-sensitive part of either text is enough, so "Quit" matches the title "Quit game?".
    if (d->title.find(a[0]) != std::string::npos || d->message.find(a[0]) != std::string::npos)
        return std::nullopt;
    return expected + ", found " + describe(*d);
}

CommandResult cmdExpectOpened(AppHost& host, const std::vector<std::string>& a) {
    const rt::OpenedLink* last = host.runtime().service<rt::LinkOpener>().last();
    const std::string expected = "expected the last opened link to contain " + inQuotes(a[0]);
    if (!last) return expected + ", found nothing opened";
    const std::string seen = last->description();
    if (seen.find(a[0]) != std::string::npos) return std::nullopt;
    return expected + ", found " +
           (last->kind == rt::OpenedLink::Kind::Share ? "the share sheet with " : "") +
           inQuotes(seen);
}

}  // namespace

void registerDialogAndLinkCommands() {
    // Only the two expectations take the rest of the line, as their text may hold blanks.
    ScriptCommands::add("answer", 1, false, cmdAnswer);
    ScriptCommands::add("expect dialog", 1, true, cmdExpectDialog);
    ScriptCommands::add("expect opened", 1, true, cmdExpectOpened);
    // The open dialog takes every touch and key.
    ScriptCommands::addCover("dialog", [](AppHost& host, std::optional<rt::Point>) -> std::optional<std::string> {
        const rt::Dialog* d = host.runtime().service<rt::Dialogs>().current();
        if (!d) return std::nullopt;
        // A dialog without a title is named by its message.
        return "the dialog " + inQuotes(d->title.empty() ? d->message : d->title);
    });
}

}  // namespace headless
