// Mixes what Audio plays into one stereo stream, which the backend pulls.
#pragma once

#include <span>

namespace Mixer {

inline constexpr int sampleRate = 48'000;
inline constexpr int channels = 2;

// Fills `output` with the next samples, left and right interleaved. From any thread.
void Render(std::span<float> output);

// True when no sound plays.
bool IsIdle();

// The backend's hook, called before each sound: true when something is pulling the stream.
bool OpenOutput();

}  // namespace Mixer
