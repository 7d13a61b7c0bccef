// Pictures and sounds made up for a test, as the bytes of their files.
#pragma once

#include <cstdint>
#include <string>

// A picture of one colour, given as 0xRRGGBBAA.
std::string MakePng(int width, int height, std::uint32_t colour = 0xff0000ff);
std::string MakeJpeg(int width, int height, std::uint32_t colour = 0xff0000ff);

// A WAV file at 8000 frames a second around the bytes of its samples.
std::string MakeWav(const std::string& samples, int bitsPerSample, int channels);

// A WAV file that holds the level 0.5 for so long.
std::string MakeSteadyWav(double seconds);
