/*
 * Lets the pointer rub a clip away by drawing strokes into a mask, and hides the clip once enough
 * of the mask is cleared. install builds a fresh mask and the stage listeners; press starts a
 * stroke, move extends it or finishes the erase, and release ends it. doDraw_ and resumeDrawing_
 * together decide whether a move draws.
 */
#include "game/mechanisms/erase_to_reveal.h"

#include "runtime/runtime.h"

namespace game::mechanisms {

EraseToReveal::EraseToReveal(Config config, SceneListeners& listeners)
    : config_(std::move(config)), listeners_(listeners) {}

EraseToReveal::~EraseToReveal() { teardown(); }

void EraseToReveal::restore(rt::DisplayObject& dirt) const {
    if (config_.erased.get()) dirt.visible = false;
}

void EraseToReveal::install(rt::DisplayObject& dirt, rt::Container& layer) {
    // Clears away an earlier visit's mask and listeners, so installing twice leaves one set.
    teardown();
    dirt_ = hold(dirt);
    layer_ = hold(layer);
    doDraw_ = false;
    resumeDrawing_ = false;

    mask_ = std::make_unique<EraseMask>();
    maskBitmap_ = std::make_shared<rt::Bitmap>(mask_->bitmap());
    maskBitmap_->x = config_.offset.x;
    maskBitmap_->y = config_.offset.y;
    layer_->addChild(maskBitmap_);
    dirt_->mask = maskBitmap_;

    auto& stage = rt::Runtime::current().stage();
    mask_->moveTo({stage.mouseX - config_.offset.x, stage.mouseY - config_.offset.y});

    using namespace rt::events;
    const Handlers& h = config_.handlers;
    listeners_.add(stage, MouseMove, {h.move, this}, [this](rt::Event& e) { move(e); });
    listeners_.add(stage, RollOut, {h.out, this}, [this](rt::Event&) { leave(); });
    listeners_.add(stage, RollOver, {h.over, this}, [this](rt::Event& e) { comeBack(e); });
    listeners_.add(stage, MouseDown, {h.press, this}, [this](rt::Event& e) { press(e); });
    listeners_.add(stage, MouseUp, {h.release, this}, [this](rt::Event&) { release(); });
}

void EraseToReveal::teardown() {
    listeners_.removeOwnedBy(this);
    if (maskBitmap_ && maskBitmap_->parent()) maskBitmap_->parent()->removeChild(*maskBitmap_);
    maskBitmap_.reset();
    mask_.reset();
    dirt_.reset();
    layer_.reset();
    doDraw_ = false;
    resumeDrawing_ = false;
}

// A stage listener, so it also hears the press of the tap that selects the item in its slot,
// after the slot's own handler: that tap already starts a stroke.
void EraseToReveal::press(const rt::Event& e) {
    if (!holds(config_.pressAllowed)) return;
    run(config_.onPress);
    play(config_.play, Fx::cleaning);
    mask_->moveTo(local(e));
    doDraw_ = true;
}

void EraseToReveal::release() {
    doDraw_ = false;
    resumeDrawing_ = false;
}

void EraseToReveal::leave() {
    // doDraw_ stays true while the pointer is away; only the pause flag stops move from drawing.
    if (doDraw_) resumeDrawing_ = true;
}

void EraseToReveal::comeBack(const rt::Event& e) {
    if (!resumeDrawing_) return;
    resumeDrawing_ = false;
    mask_->moveTo(local(e));
}

// The done test looks at the mask as the previous moves left it, before this move's line.
void EraseToReveal::move(const rt::Event& e) {
    const rt::Rect cleared = mask_->clearedBounds();
    // The product is that of the bounding box, not a count of cleared pixels. A box of 160 by 200
    // gives exactly 32000 and goes on; 178 by 180 gives 32040 and finishes. No button need be down
    // for this.
    if (cleared.width * cleared.height > kDoneArea) finish();
    else if (doDraw_ && !resumeDrawing_) mask_->lineTo(local(e));
    rt::Runtime::current().requestRedraw();
}

void EraseToReveal::finish() {
    // onDone may call teardown, which resets dirt_; this copy keeps the clip reachable for the
    // line that hides it.
    const auto dirt = dirt_;
    play(config_.play, Fx::cleaning);
    run(config_.onDone);
    dirt->visible = false;
    config_.erased.get() = true;
    listeners_.removeOwnedBy(this);
}

// With an offset of (100, 50), the stage point (130, 90) is mask pixel (30, 40).
rt::Point EraseToReveal::local(const rt::Event& e) const {
    return {e.stageX - config_.offset.x, e.stageY - config_.offset.y};
}

}  // namespace game::mechanisms
