// A decoded sound.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

struct AudioClip {
    int sampleRate = 0;
    int channels = 0;            // 1 or 2
    std::vector<float> samples;  // from -1 to 1, the channels interleaved; never empty

    std::size_t FrameCount() const { return samples.size() / channels; }

    // Reads a mono or stereo WAV file of 8 to 32-bit integer samples; null for anything else.
    static std::shared_ptr<const AudioClip> FromWav(std::string_view bytes);
};
