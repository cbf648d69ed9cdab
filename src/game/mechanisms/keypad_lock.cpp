/*
 * Runs the lock from taps and a per-frame check that meet only in the level's entry string.
 * Accepted taps edit that string and copy it to the read-out; the checker compares it with the
 * answer and takes the first open route. Every listener carries the lock as its owner, so teardown
 * and the destructor remove them all in one call. install must come before any handler, because it
 * fills the held objects they use.
 */
#include "game/mechanisms/keypad_lock.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "runtime/runtime.h"

namespace game::mechanisms {

namespace {
constexpr size_t kCodeLength = 4;
}

KeypadLock::KeypadLock(Config config, std::string& entry, SceneListeners& listeners)
    : config_(std::move(config)), entry_(entry), listeners_(listeners) {
    const auto& a = config_.answer;
    // The length test also refuses an empty answer, which would equal the entry that install has
    // just cleared. The lambda takes unsigned char because std::isdigit is undefined for negative
    // values.
    if (a.size() != kCodeLength ||
        !std::all_of(a.begin(), a.end(), [](unsigned char c) { return std::isdigit(c); }))
        throw std::invalid_argument("keypad answer \"" + a + "\" is not four digits");
}

KeypadLock::~KeypadLock() { listeners_.removeOwnedBy(this); }

void KeypadLock::install(const Parts& parts) {
    keypad_ = hold(parts.keypad);
    readout_ = hold(parts.readout);
    keypad_->visible = false;
    entry_.clear();
    showEntry();

    using rt::events::MouseDown;
    // The array position is the digit: digits[7] types '7'. Null keys are skipped.
    for (size_t d = 0; d < parts.digits.size(); ++d)
        if (auto* key = parts.digits[d])
            listeners_.add(*key, MouseDown, {"keypad digit", this},
                           [this, digit = char('0' + d)](rt::Event&) { typeDigit(digit); });
    listeners_.add(parts.clear, MouseDown, {"keypad clear", this}, [this](rt::Event&) { clearLast(); });
    for (auto* key : parts.close)
        if (key) listeners_.add(*key, MouseDown, {"keypad close", this}, [this](rt::Event&) { closeKeypad(); });
    listeners_.add(parts.opener, MouseDown, {"keypad opener", this}, [this](rt::Event&) {
        play(config_.play, "puzzleVahetus");
        keypad_->visible = true;
    });
    listeners_.add(rt::Runtime::current().stage(), rt::events::EnterFrame, {"keypad checker", this},
                   [this](rt::Event&) { check(); });
}

void KeypadLock::teardown() {
    listeners_.removeOwnedBy(this);
    keypad_.reset();
    readout_.reset();
}

void KeypadLock::typeDigit(char digit) {
    if (entry_.size() >= kCodeLength) {
        play(config_.play, "negative");
        return;
    }
    play(config_.play, "beep");
    entry_.push_back(digit);
    showEntry();
}

void KeypadLock::clearLast() {
    play(config_.play, "beep");
    if (!entry_.empty()) entry_.pop_back();
    showEntry();
}

void KeypadLock::closeKeypad() {
    play(config_.play, "puzzleVahetus");
    keypad_->visible = false;
    entry_.clear();
    showEntry();
}

void KeypadLock::check() {
    // A correct entry stays in place while the gate is shut, so the lock opens on the first frame
    // the gate holds, without retyping.
    if (entry_ != config_.answer || !holds(config_.gate)) return;
    const auto route = std::find_if(config_.routes.begin(), config_.routes.end(),
                                    [](const Route& r) { return holds(r.when); });
    if (route == config_.routes.end()) return;
    // Local copies, because an action may run teardown, which resets keypad_.
    const Route taken = *route;
    const auto keypad = keypad_;
    run(taken.changes);
    play(config_.play, "safeDoor");
    keypad->visible = false;
    // The checker goes before leave runs, so the route cannot be taken again on the next frame.
    listeners_.remove(rt::Runtime::current().stage(), rt::events::EnterFrame, {"keypad checker", this});
    run(taken.leave);
}

void KeypadLock::showEntry() { readout_->text = entry_; }

}  // namespace game::mechanisms
