#pragma once
// How loud a sound is heard, measured as broadcast loudness is: weighted as the ear weighs
// (K-weighting) and taken over 400 ms windows a tenth of a second apart. A sound's loudness is
// its loudest window (the maximum momentary loudness, in LUFS), so that a click and a long
// rumble that are heard alike measure alike.
#include <span>

namespace sdl {

// LUFS of the loudest 400 ms; a sound shorter than that counts as padded with silence. Silence
// measures -inf.
double loudestMoment(std::span<const float> samples);

// The largest sample, as a magnitude.
float peakOf(std::span<const float> samples);

}  // namespace sdl
