/*
 * Shows and hides a set of display objects and their close button as one. install takes shared
 * hold of them and registers the listeners with this panel as owner, so one removeOwnedBy call
 * drops them all.
 */
#include "game/mechanisms/code_panel.h"

namespace game::mechanisms {

CodePanel::CodePanel(Config config, SceneListeners& listeners) : config_(std::move(config)), listeners_(listeners) {}

CodePanel::~CodePanel() { listeners_.removeOwnedBy(this); }

void CodePanel::install(const std::vector<rt::DisplayObject*>& parts, rt::DisplayObject& closeButton,
                        rt::DisplayObject* opener) {
    parts_.clear();
    for (auto* p : parts)
        if (p) parts_.push_back(hold(*p));
    closeButton_ = hold(closeButton);
    show(false);
    listeners_.add(*closeButton_, rt::events::MouseDown, {config_.closeHandler, this}, [this](rt::Event&) { close(); });
    if (opener)
        listeners_.add(*opener, rt::events::MouseDown, {config_.openerHandler, this}, [this](rt::Event&) {
            // Asked anew at each tap; a refused tap plays nothing and changes nothing.
            if (holds(config_.openerAllowed)) open();
        });
}

void CodePanel::teardown() {
    listeners_.removeOwnedBy(this);
    parts_.clear();
    closeButton_.reset();
}

void CodePanel::open() {
    play(config_.play, Fx::selectah);
    show(true);
}

void CodePanel::close() {
    play(config_.play, Fx::valikItemBC);
    show(false);
}

void CodePanel::hide() { show(false); }

void CodePanel::show(bool shown) {
    for (auto& p : parts_) p->visible = shown;
    // After teardown there are no parts and no button, so a late hide() does nothing.
    if (closeButton_) closeButton_->visible = shown;
}

}  // namespace game::mechanisms
