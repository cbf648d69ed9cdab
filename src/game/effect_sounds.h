#pragma once
// The game's effect sounds: one object per library sound, each held by a field named "myFX" and
// its name (`myFXwalkPast` plays `walkPast`); `myFXpurunemine` is a second object of `shatter`.
// This list is the one table of them: the effect names, their sound classes and their count all
// come from it.
#include <array>
#include <cstddef>
#include <string_view>

// X(name) for an effect of its own sound, SECOND(name, sound) for a second object of a sound.
#define ESCAPE_EFFECT_SOUNDS(X, SECOND) \
    /* played by the shell and by every level or by several: */ \
    X(walkPast) X(walkBak) X(valikItem) X(valikItemBC) X(collectItem) X(levComp) \
    X(keyPut) X(uksAvaneb) X(slideDoor) X(selectah) X(swis) X(openChest) \
    X(liiguta_midagi) X(putPlace) X(scratch) X(burning) X(beep) X(negative) \
    X(puzzleVahetus) X(safeDoor) X(kruviK) X(cleaning) X(compComp) X(ava_kapp) \
    X(unlock) X(locked) X(torch) X(concrMove) X(kirkaga) X(shatter) \
    /* played once or twice by one level each: */ \
    X(collectKey) X(kaalMaha) X(ava_kylmik) X(sulge_kylmik) X(waterVoolab) X(pumpVesi) \
    X(hots) X(pouring) X(pourWine) X(cracker) X(saagimine) X(loikama) \
    X(waterRush) X(tick) X(vinylStart) X(pabKrab) X(openChest2) X(blockMove) \
    X(concreteStep) X(liiguta) X(drill) X(snipper) X(lazer) X(chops) \
    /* created and never played: */ \
    X(vihje) X(coin) X(drum) X(poleb) X(kromps) X(gong) \
    X(wDrip2) X(wDrip) X(kraaniK) X(hitGround) X(shotter) X(raiumine) \
    X(plahvatus) X(gBang) X(votiKukub) X(sula) X(onFire) X(kustuta) \
    X(voolab) X(magneto) X(popping) X(blow) X(ripping) X(hit2) \
    X(popz) X(vise4) X(maas) X(winning) X(varin) X(glassHit) \
    X(ticker) X(knok) X(ele) X(smok) X(swoosh) X(bounce) \
    X(poss) X(slideMaal) SECOND(purunemine, shatter) X(slideBack) X(slide) X(uksKinni) \
    X(kirstLahti) X(power) X(kuku) X(together) X(drilling) X(smash) \
    X(vaheSound)

namespace game {

// An effect by its name: Fx::walkPast.
enum class Fx {
#define ESCAPE_FX_NAME(name) name,
#define ESCAPE_FX_SECOND(name, sound) name,
    ESCAPE_EFFECT_SOUNDS(ESCAPE_FX_NAME, ESCAPE_FX_SECOND)
#undef ESCAPE_FX_NAME
#undef ESCAPE_FX_SECOND
};

struct EffectSound {
    std::string_view name;        // its field is "myFX" followed by the name
    std::string_view soundClass;  // the library sound it plays
};

inline constexpr std::array kEffectSounds = {
#define ESCAPE_FX_ROW(name) EffectSound{#name, #name},
#define ESCAPE_FX_SECOND_ROW(name, sound) EffectSound{#name, #sound},
    ESCAPE_EFFECT_SOUNDS(ESCAPE_FX_ROW, ESCAPE_FX_SECOND_ROW)
#undef ESCAPE_FX_ROW
#undef ESCAPE_FX_SECOND_ROW
};

inline constexpr const EffectSound& effectSound(Fx fx) {
    return kEffectSounds[static_cast<std::size_t>(fx)];
}

}  // namespace game
