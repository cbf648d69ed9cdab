#pragma once
// The device's native dialogs: the two-button alert and the dialog with a list of buttons.
// Showing returns at once; the answer comes later, when the player (or a test, or a play
// script) presses a button. Like a phone, the device shows one dialog at a time: a dialog asked
// for while another is open waits its turn and shows when those before it are answered.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// A button: its label and what pressing it does.
struct DialogButton {
    std::string label;
    std::function<void()> action;  // may be empty: the button only closes the dialog
};

// A dialog as the device shows it.
struct Dialog {
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;
};

// What was shown of a dialog, kept after it has gone.
struct ShownDialog {
    std::string title;
    std::string message;
    std::vector<std::string> labels;
};

// The device's dialogs, one per runtime: the open one and those waiting behind it.
class Dialogs {
  public:
    // The two-button alert: first and second button, each a label and what it does.
    void alert(std::string title, std::string message, DialogButton first, DialogButton second);
    // The dialog with a list of buttons; actions pair with labels by position, and a label
    // without an action only closes the dialog.
    void showList(std::string title, std::string message, std::vector<std::string> labels,
                  std::vector<std::function<void()>> actions = {});
    // Shows the dialog, or queues it behind the one open. A dialog with no button could never
    // be answered and would hold up every later one, so it is refused (and logged).
    void show(Dialog dialog);

    // The dialog now open, or null.
    const Dialog* current() const { return open_ ? &*open_ : nullptr; }
    size_t waiting() const { return queue_.size(); }
    const std::vector<ShownDialog>& shown() const { return shown_; }

    // Presses button n (1 = first) of the open dialog: it closes, the next waiting one shows,
    // then the button's action runs once. What went wrong when no dialog is open or it has no
    // such button (the dialog then stays open).
    std::optional<std::string> press(int n);

    // The window hears here whenever the open dialog changes (null: none is open).
    void setBackend(std::function<void(const Dialog*)> backend) { backend_ = std::move(backend); }

  private:
    void showNext();

    std::optional<Dialog> open_;
    std::deque<Dialog> queue_;
    std::vector<ShownDialog> shown_;
    std::function<void(const Dialog*)> backend_;
};

}  // namespace rt
