/*
 * Draws the current dialog over a dimmed stage and turns a pointer press and release on one of its
 * buttons into a numbered press on the dialogs object. Drawing and hit testing both rebuild their
 * boxes from the button count through the same static function, so what is clicked matches what is
 * seen. The only state kept between calls is the button that went down, numbered from 1, with 0
 * for none.
 */
#include "platform/sdl/dialog_overlay.h"

#include <algorithm>

#include "platform/sdl/letterbox.h"

namespace sdl {
namespace {

constexpr double kPanelWidth = 480;
constexpr double kPad = 12;
constexpr double kTitleHeight = 30;
constexpr double kMessageHeight = 110;
constexpr double kRowHeight = 40;
constexpr double kGap = 10;
constexpr size_t kPerRow = 3;
constexpr size_t kMaxRows = 6;

}  // namespace

DialogOverlay::DialogOverlay(rt::Dialogs& dialogs) : dialogs_(dialogs) {
    // A press that went down on one dialog's button does not press the next dialog's.
    dialogs_.setBackend([this](const rt::Dialog*) { pressed_ = 0; });
}

// The callback holds this, so it must be dropped before the overlay goes; the dialogs object has
// to outlive the overlay.
DialogOverlay::~DialogOverlay() {
    dialogs_.setBackend({});
}

DialogOverlay::Layout DialogOverlay::layout(size_t buttons) {
    // Rows of three, and more to a row once six rows are full, so that every button stays on
    // the stage and large enough to click however many there are.
    const size_t rows = std::clamp<size_t>((buttons + kPerRow - 1) / kPerRow, 1, kMaxRows);
    // With 7 buttons there are 3 rows of up to 3; with 24 the 8 rows needed are held to 6, so each
    // takes 4. At least one row, even for no buttons, keeps the divisions by rows valid.
    const size_t perRow = std::max<size_t>(kPerRow, (buttons + rows - 1) / rows);
    const double fixed = 2 * kPad + kTitleHeight + kMessageHeight;
    // Rows shrink below 40 points when needed to leave 10 points of stage above and below the
    // panel.
    const double rowHeight = std::min(
        kRowHeight, (kDesignHeight - 20 - fixed) / static_cast<double>(rows) - kGap);
    const double height = fixed + static_cast<double>(rows) * (rowHeight + kGap);
    Layout l;
    l.panel = {(kDesignWidth - kPanelWidth) / 2, (kDesignHeight - height) / 2, kPanelWidth, height};
    const double inner = kPanelWidth - 2 * kPad;
    l.title = {l.panel.x + kPad, l.panel.y + kPad, inner, kTitleHeight};
    l.message = {l.panel.x + kPad, l.title.y + kTitleHeight, inner, kMessageHeight};
    for (size_t i = 0; i < buttons; ++i) {
        const size_t row = i / perRow;
        // A short last row shares the full width: of 4 buttons, the fourth is 456 points wide.
        const size_t inRow = std::min(perRow, buttons - row * perRow);
        const double w =
            (inner - static_cast<double>(inRow - 1) * kGap) / static_cast<double>(inRow);
        l.buttons.push_back({l.panel.x + kPad + static_cast<double>(i % perRow) * (w + kGap),
                             l.message.y + kMessageHeight + kGap / 2 +
                                 static_cast<double>(row) * (rowHeight + kGap),
                             w, rowHeight});
    }
    return l;
}

void DialogOverlay::draw(Painter& painter) const {
    const rt::Dialog* d = dialogs_.current();
    if (!d) return;
    const Layout l = layout(d->buttons.size());
    painter.fill({0, 0, kDesignWidth, kDesignHeight}, {}, palette::Dim);
    painter.fill(l.panel, {}, palette::PanelFill);
    painter.frame(l.panel, {}, 2, palette::PanelBorder);
    painter.text(d->title, l.title, TextSize::Heading, TextPlace::Centre, palette::PanelText);
    painter.text(d->message, l.message, TextSize::Caption, TextPlace::Centre, palette::PanelText);
    for (size_t i = 0; i < l.buttons.size(); ++i) {
        painter.fill(l.buttons[i], {}, palette::ButtonFill);
        painter.frame(l.buttons[i], {}, 2, palette::ButtonBorder);
        painter.text(d->buttons[i].label, l.buttons[i], TextSize::Caption, TextPlace::Centre,
                     palette::ButtonText);
    }
}

int DialogOverlay::buttonAt(rt::Point p) const {
    const rt::Dialog* d = dialogs_.current();
    if (!d) return 0;
    const Layout l = layout(d->buttons.size());
    for (size_t i = 0; i < l.buttons.size(); ++i)
        if (l.buttons[i].contains(p)) return static_cast<int>(i) + 1;
    return 0;
}

void DialogOverlay::press(rt::Point p) {
    pressed_ = buttonAt(p);
}

void DialogOverlay::release(rt::Point p) {
    // Cleared before the dialog is told, so a second release without a new press does nothing.
    const int n = pressed_;
    pressed_ = 0;
    if (n != 0 && buttonAt(p) == n) dialogs_.press(n);
}

}  // namespace sdl
