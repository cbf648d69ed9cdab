/*
 * Registers itself as the link opener's backend and turns each link it is given into a text, a web
 * address if there is one, and an end time on the runtime's clock. draw() and key() only read
 * these while the time lasts. A newer link replaces the one showing; none are queued.
 */
#include "platform/sdl/link_notice.h"

#include <iostream>

#include "platform/sdl/letterbox.h"

namespace sdl {

LinkNotice::LinkNotice(rt::Runtime& runtime, rt::LinkOpener& links)
    : runtime_(runtime), links_(links) {
    links_.setBackend([this](const rt::OpenedLink& link) {
        const bool isLink = link.kind == rt::OpenedLink::Kind::Link;
        text_ = (isLink ? "Would open: " : "Would share: ") + link.description();
        // Assigned for each link, so an earlier address cannot be opened under a later notice.
        webLink_ = isLink && rt::LinkOpener::destination(link.url) == "browser" ? link.url : "";
        if (!webLink_.empty()) text_ += "\n(Enter: open it in the browser)";
        untilMs_ = runtime_.nowMs() + kShowMs;
    });
}

LinkNotice::~LinkNotice() {
    // The backend holds this object's address and must not outlive it.
    links_.setBackend({});
}

bool LinkNotice::showing() const {
    return !text_.empty() && runtime_.nowMs() < untilMs_;
}

// Above the foot of the stage, where a banner usually stands.
rt::Rect LinkNotice::box() {
    return {60, kDesignHeight - 130, kDesignWidth - 120, 60};
}

void LinkNotice::draw(Painter& painter) const {
    if (!showing()) return;
    painter.fill(box(), {}, palette::Notice);
    painter.text(text_, box(), TextSize::Caption, TextPlace::Centre, palette::NoticeText);
}

bool LinkNotice::key(SDL_Keycode key) {
    if (key != SDLK_RETURN && key != SDLK_KP_ENTER && key != SDLK_o) return false;
    if (!showing() || webLink_.empty()) return false;
    if (SDL_OpenURL(webLink_.c_str()) != 0)
        std::cerr << "escape: cannot open " << webLink_ << ": " << SDL_GetError() << "\n";
    // Ends the notice even when opening failed, so a second Enter is not taken.
    untilMs_ = 0;
    return true;
}

}  // namespace sdl
