/*
 * Shows dialogs one at a time, in the order they were asked for. show() puts each in the queue,
 * and showNext() moves the front one into open_, records it and tells the backend. press() takes
 * the answer and brings on the next. The backend is handed a pointer into open_, which the next
 * showNext() overwrites or clears.
 */
#include "runtime/dialogs.h"

#include "runtime/log.h"

namespace rt {

void Dialogs::alert(std::string title, std::string message, DialogButton first,
                    DialogButton second) {
    show(Dialog{std::move(title), std::move(message), {std::move(first), std::move(second)}});
}

void Dialogs::showList(std::string title, std::string message, std::vector<std::string> labels,
                       std::vector<std::function<void()>> actions) {
    Dialog d{std::move(title), std::move(message), {}};
    // Two labels with one action give a second button that only closes the dialog; actions beyond
    // the last label are dropped.
    for (size_t i = 0; i < labels.size(); ++i)
        d.buttons.push_back(
            {std::move(labels[i]), i < actions.size() ? std::move(actions[i]) : nullptr});
    show(std::move(d));
}

void Dialogs::show(Dialog dialog) {
    if (dialog.buttons.empty()) {
        warn("refused to show dialog \"" + dialog.title + "\": it has no button");
        return;
    }
    queue_.push_back(std::move(dialog));
    if (!open_) showNext();
}

void Dialogs::showNext() {
    if (queue_.empty()) {
        // Cleared before the backend is told, so current() is already null during that call.
        open_.reset();
        if (backend_) backend_(nullptr);
        return;
    }
    open_ = std::move(queue_.front());
    queue_.pop_front();
    ShownDialog seen{open_->title, open_->message, {}};
    std::string labels;
    for (const auto& b : open_->buttons) {
        seen.labels.push_back(b.label);
        labels += (labels.empty() ? "" : " | ") + b.label;
    }
    shown_.push_back(std::move(seen));
    traceEffect("dialog", "\"" + open_->title + "\": " + open_->message + " [" + labels + "]");
    if (backend_) backend_(&*open_);
}

std::optional<std::string> Dialogs::press(int n) {
    if (!open_) return "no dialog is open";
    const int count = static_cast<int>(open_->buttons.size());
    if (n < 1 || n > count)
        return "the dialog \"" + open_->title + "\" has " + std::to_string(count) + " button" +
               (count == 1 ? "" : "s") + ", found button " + std::to_string(n);
    // The action is moved out first because showNext() replaces open_ and its buttons. It runs
    // last, so a dialog it asks for queues behind those already waiting.
    std::function<void()> action = std::move(open_->buttons[static_cast<size_t>(n - 1)].action);
    showNext();
    if (action) action();
    return std::nullopt;
}

}  // namespace rt
