/*
 * Plays an effect by using its enum value as the index of its sound object, so effects_ has to
 * keep the order of kEffectSounds. play and playOn both start effects through start and differ in
 * the channel slot they fill and in what they remember. Volume setters store a new transform
 * before handing it to the channel, which lets effects started later use it too. createEffects
 * must run before effects can sound.
 */
#include "game/game_sound.h"

#include <string>

#include "game/member_registry.h"

namespace game {

namespace {
// A missing channel and one whose sound has an empty name both show as null.
rt::Json channelShown(const std::shared_ptr<rt::SoundChannel>& c) {
    if (!c || c->soundName().empty()) return nullptr;
    return c->soundName();
}
rt::Json transformShown(const std::optional<rt::SoundTransform>& t) {
    if (!t) return nullptr;
    return t->volume;
}
}  // namespace

void GameSound::createEffects() {
    effects_.clear();
    effects_.reserve(kEffectSounds.size());
    for (const auto& e : kEffectSounds) effects_.emplace_back(std::string(e.soundClass));
}

// The null transform means a volume kept in myTransform is not applied here; only setMusicVolume
// puts it on the channel.
void GameSound::startMusic() {
    myMusic.emplace("TitleMusic", kMusicLengthMs);
    myChannel = myMusic->play(0, 1000, nullptr);
}

std::shared_ptr<rt::SoundChannel> GameSound::play(Fx fx, int loops) {
    start(myFXChan, fx, loops);
    return myFXChan;
}

// A failed start leaves the loop remembered earlier. ownLoop_ is weak, so it does not keep a
// channel alive once its slot lets go.
void GameSound::playOn(std::shared_ptr<rt::SoundChannel>& channel, Fx fx, int loops) {
    if (start(channel, fx, loops)) ownLoop_ = channel;
}

bool GameSound::start(std::shared_ptr<rt::SoundChannel>& channel, Fx fx, int loops) {
    const auto i = static_cast<size_t>(fx);
    if (i >= effects_.size()) return false;
    channel = effects_[i].play(0, loops, myFXTransform ? &*myFXTransform : nullptr);
    return true;
}

void GameSound::setMusicVolume(double volume) {
    myTransform = rt::SoundTransform{volume, 0};
    myChannel->setSoundTransform(*myTransform);
}

void GameSound::setEffectVolume(double volume) {
    myFXTransform = rt::SoundTransform{volume, 0};
    myFXChan->setSoundTransform(*myFXTransform);
}

void GameSound::switchEffects(double volume) {
    setEffectVolume(volume);
    // Mended: the fire loop's channel of its own is out of the switch's reach otherwise, and
    // turning effects off would leave it crackling until its scene is left.
    if (auto loop = ownLoop_.lock(); loop && loop->playing()) loop->setSoundTransform(*myFXTransform);
}

void GameSound::registerMembers(MemberRegistry& r) {
    GAME_MEMBER(r, FXOn);
    GAME_MEMBER(r, soundOn);
    r.addComputed("myFXChan", [this] { return channelShown(myFXChan); });
    r.addComputed("myFXTransform", [this] { return transformShown(myFXTransform); });
    r.addComputed("myMusic", [this]() -> rt::Json { return myMusic ? rt::Json(myMusic->name()) : rt::Json(nullptr); });
    r.addComputed("myChannel", [this] { return channelShown(myChannel); });
    r.addComputed("myTransform", [this] { return transformShown(myTransform); });
    // The index is captured, not a sound object, so the entry reads null before createEffects and
    // stays usable when the list is rebuilt.
    for (size_t i = 0; i < kEffectSounds.size(); ++i)
        r.addComputed("myFX" + std::string(kEffectSounds[i].name), [this, i]() -> rt::Json {
            if (i >= effects_.size()) return nullptr;
            return effects_[i].name();
        });
}

}  // namespace game
