#pragma once
// Everything the device shows over the app, above the stage: banners, full-screen ads, the open
// dialog and the notice of an opened link, in that order from below. The window's input comes
// here first: what lands on an overlay stays there, and while a dialog or a full-screen ad is up
// the stage hears no pointer or key at all, but for the rest of a touch that went down on it.
#include <SDL.h>

#include <memory>

#include "platform/sdl/ad_overlay.h"
#include "platform/sdl/dialog_overlay.h"
#include "platform/sdl/input.h"
#include "platform/sdl/link_notice.h"
#include "runtime/runtime.h"

namespace sdl {

class Overlays {
public:
    // Hooks into the runtime's dialogs, links and (when the device has them) simulated ads, for
    // as long as it lives. A person closes a full-screen ad by a click; a script's close as its
    // ad mode says.
    explicit Overlays(rt::Runtime& runtime, Player player = Player::Person);

    void draw(Painter& painter) const;
    // Whether the input is the overlays' own, not for the stage.
    bool take(const rt::Input& input);
    // Whether a key press was taken (Enter opens a shown web link).
    bool key(SDL_Keycode key) { return notice_.key(key); }
    // Whether a dialog or a full-screen ad covers the stage, taking every touch.
    bool covering() const;

private:
    // Where the pointer went down, so that its release goes to the same place.
    enum class Target { None, Stage, Dialog, Ad, Banner };

    DialogOverlay dialog_;
    LinkNotice notice_;
    std::unique_ptr<AdOverlay> ads_;
    Target pressed_ = Target::None;
};

}  // namespace sdl
