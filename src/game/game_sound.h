#pragma once
// The game's sound: the effect sounds and the one effect channel that holds the effect started
// last, the effect transform given to every effect, the looping title music with its channel and
// transform, and the music and effect switches' states. Nothing of it is saved.
#include <memory>
#include <optional>
#include <vector>

#include "game/effect_sounds.h"
#include "runtime/sound.h"

namespace game {

class MemberRegistry;

class GameSound {
public:
    static constexpr double kMusicLengthMs = 90000;

    bool FXOn = true;
    bool soundOn = true;
    std::shared_ptr<rt::SoundChannel> myFXChan = rt::SoundChannel::silent();
    // None is full volume; the switches and activation make one of volume 0 or 1.
    std::optional<rt::SoundTransform> myFXTransform;
    std::optional<rt::Sound> myMusic;
    std::shared_ptr<rt::SoundChannel> myChannel = rt::SoundChannel::silent();
    std::optional<rt::SoundTransform> myTransform;

    // One object of each effect sound (start-up).
    void createEffects();
    // The title music from its start, 1000 times over, at full volume (start-up).
    void startMusic();

    // Starts the effect from its beginning with the effect transform; its channel becomes the
    // effect channel. Effects overlap: the channel of an earlier one plays on.
    std::shared_ptr<rt::SoundChannel> play(Fx fx, int loops = 1);
    // Starts the effect with the effect transform into a channel slot of its own (level 4's fire
    // loop): the effect channel keeps the last ordinary effect, so an activation does not reach
    // this channel once it runs; only the effects switch does (switchEffects).
    void playOn(std::shared_ptr<rt::SoundChannel>& channel, Fx fx, int loops = 1);

    // A new transform of that volume on the music channel / on the effect channel (and so for
    // every later effect).
    void setMusicVolume(double volume);
    void setEffectVolume(double volume);
    // The effects switch: setEffectVolume, and the same transform on the loop playOn started
    // last while it plays.
    void switchEffects(double volume);

    void registerMembers(MemberRegistry& registry);

private:
    // The effect from its start with the effect transform, into channel; false before the effects
    // are made.
    bool start(std::shared_ptr<rt::SoundChannel>& channel, Fx fx, int loops);

    std::vector<rt::Sound> effects_;
    std::weak_ptr<rt::SoundChannel> ownLoop_;
};

}  // namespace game
