/*
 * Collects typed digits in a string owned by the level and compares it with a four-digit answer on
 * every frame of the stage. The key listeners only edit that string and the readout, so there is
 * no confirm key: the checker notices the right code by itself. It then takes the first route
 * whose condition holds, running its changes, hiding the keypad and running its leave step, in
 * that order.
 */
#include "game/mechanisms/keypad_lock.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "runtime/runtime.h"
#include "runtime/stage_data.h"

namespace game::mechanisms {

namespace {
constexpr size_t kCodeLength = 4;
constexpr std::string_view kDigits = "0123456789";
// The keypad's children, after the prefix: the digit keys are "nm" and their digit.
constexpr std::string_view kDigitKey = "nm";
constexpr const char* kClear = "nmC";
constexpr const char* kCloseKeys[] = {"cSule", "cTagasi"};
constexpr const char* kReadout = "cArv";

std::string digitKey(size_t digit) {
    return std::string(kDigitKey) + kDigits[digit];
}
}  // namespace

KeypadLock::Parts KeypadLock::Placement::lookUp(rt::Container& timeline) const {
    // The keys are children of the keypad clip, hence the dot: keypad "pad" with prefix "a" gives
    // "pad.anm7" for digit 7.
    const std::string keys = std::string(keypad) + "." + std::string(keyPrefix);
    auto key = [&](const std::string& name) { return &timeline.get<rt::DisplayObject>(keys + name); };
    std::array<rt::DisplayObject*, 10> digits{};
    for (size_t d = 0; d < digits.size(); ++d) digits[d] = key(digitKey(d));
    return {.opener = timeline.get<rt::DisplayObject>(opener),
            .keypad = timeline.get<rt::DisplayObject>(keypad),
            .digits = digits,
            .clear = *key(kClear),
            .close = {key(kCloseKeys[0]), key(kCloseKeys[1])},
            .readout = timeline.get<rt::TextField>(keys + kReadout)};
}

// Has to name the same objects as lookUp, so a key added to one belongs in the other too.
void KeypadLock::Placement::declareUses(rt::InstanceUses& uses, int frame) const {
    const std::string keys = std::string(keypad) + "." + std::string(keyPrefix);
    uses.require(frame, std::string(opener));
    uses.require(frame, std::string(keypad));
    for (size_t d = 0; d < kDigits.size(); ++d) uses.require(frame, keys + digitKey(d));
    for (const char* name : {kClear, kCloseKeys[0], kCloseKeys[1], kReadout}) uses.require(frame, keys + name);
}

KeypadLock::KeypadLock(Config config, std::string& entry, SceneListeners& listeners)
    : config_(std::move(config)), entry_(entry), listeners_(listeners) {
    const auto& a = config_.answer;
    // The length matters as much as the digits: typeDigit stops at four characters, so a longer
    // answer could never be entered.
    if (a.size() != kCodeLength ||
        !std::all_of(a.begin(), a.end(), [](unsigned char c) { return std::isdigit(c); }))
        throw std::invalid_argument("keypad answer \"" + a + "\" is not four digits");
}

KeypadLock::~KeypadLock() { listeners_.removeOwnedBy(this); }

void KeypadLock::install(const Parts& parts) {
    keypad_ = hold(parts.keypad);
    readout_ = hold(parts.readout);
    keypad_->visible = false;
    // The string outlives a visit because the level owns it, and teardown leaves it alone, so
    // leftover digits are dropped here.
    entry_.clear();
    showEntry();

    using rt::events::MouseDown;
    const Handlers& h = config_.handlers;
    for (size_t d = 0; d < parts.digits.size(); ++d)
        if (auto* key = parts.digits[d])
            listeners_.add(*key, MouseDown, {h.digitStem + kDigits[d], this},
                           [this, digit = kDigits[d]](rt::Event&) { typeDigit(digit); });
    listeners_.add(parts.clear, MouseDown, {h.clear, this}, [this](rt::Event&) { clearLast(); });
    for (auto* key : parts.close)
        if (key) listeners_.add(*key, MouseDown, {h.close, this}, [this](rt::Event&) { closeKeypad(); });
    listeners_.add(parts.opener, MouseDown, {h.opener, this}, [this](rt::Event&) {
        play(config_.play, Fx::puzzleVahetus);
        keypad_->visible = true;
    });
    listeners_.add(rt::Runtime::current().stage(), rt::events::EnterFrame, {h.checker, this},
                   [this](rt::Event&) { check(); });
}

void KeypadLock::teardown() {
    listeners_.removeOwnedBy(this);
    keypad_.reset();
    readout_.reset();
}

void KeypadLock::typeDigit(char digit) {
    // A fifth digit is refused with its own sound and the entry stays as it was.
    if (entry_.size() >= kCodeLength) {
        play(config_.play, Fx::negative);
        return;
    }
    play(config_.play, Fx::beep);
    entry_.push_back(digit);
    showEntry();
}

void KeypadLock::clearLast() {
    play(config_.play, Fx::beep);
    // On an empty entry the key still beeps but removes nothing.
    if (!entry_.empty()) entry_.pop_back();
    showEntry();
}

void KeypadLock::closeKeypad() {
    play(config_.play, Fx::puzzleVahetus);
    keypad_->visible = false;
    // Closing discards a partial code, so the keypad reopens empty.
    entry_.clear();
    showEntry();
}

void KeypadLock::check() {
    // For the answer "1234" the entry "123" does nothing. If the gate is shut, the full code waits
    // and is tested again next frame.
    if (entry_ != config_.answer || !holds(config_.gate)) return;
    const auto route = std::find_if(config_.routes.begin(), config_.routes.end(),
                                    [](const Route& r) { return holds(r.when); });
    // With no route open the keypad stays as it is and the search repeats next frame.
    if (route == config_.routes.end()) return;
    // The copy keeps the leave action alive while it runs, whatever becomes of config_ meanwhile.
    const Route taken = *route;
    // changes may call teardown, which resets keypad_; this pointer still reaches the clip
    // afterwards.
    const auto keypad = keypad_;
    run(taken.changes);
    play(config_.play, Fx::safeDoor);
    keypad->visible = false;
    // Removed before leave, so a matching entry can't take the route a second time, and leave is
    // the last step and nothing after it touches the lock.
    listeners_.remove(rt::Runtime::current().stage(), rt::events::EnterFrame, {config_.handlers.checker, this});
    run(taken.leave);
}

void KeypadLock::showEntry() { readout_->text = entry_; }

}  // namespace game::mechanisms
