/*
 * Replaces the device's services with ones that a test steers and inspects. Sound moves on only
 * when PlaySound pulls it from the mixer, and worker jobs are awaited through AwaitWork. Opened
 * addresses and storage changes are noted in variables shared with the test, whose flags also
 * decide the answer that Storage gets.
 */
#include "platform/headless/Headless.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Random.h"
#include "platform/Device.h"
#include "platform/Resources.h"
#include "platform/Storage.h"
#include "platform/native/Mixer.h"
#include "platform/native/ProgramFolder.h"
#include "platform/native/WorkerPool.h"

std::vector<std::string> Headless::openedUrls;

void Headless::SetUp(const std::string& dataFolder, std::uint64_t seed) {
    Device::isDebugBuild = false;
    copiesLater = keepsNothing = false;
    Storage::Open(dataFolder);
    Resources::SetFolder(ProgramFolder() / "assets");
    Random::Seed(seed);
    Clock::Set({2026, 4, 1, 20, 30, 0});
}

void Headless::AwaitWork() {
    WorkerPool::Shared().WaitUntilIdle();
}

float Headless::PlaySound(double seconds) {
    if (Mixer::IsIdle()) return 0;
    // Rounds to whole frames before counting channels: 0.5 seconds are 24,000 frames, or 48,000
    // floats.
    std::vector<float> samples(std::lround(seconds * Mixer::sampleRate) * Mixer::channels);
    Mixer::Render(samples);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

bool Mixer::OpenOutput() {
    return true;
}

void Device::LaunchBrowser(const std::string& url) {
    Headless::openedUrls.push_back(url);
}

Storage::Copy Storage::OnChanged(int change) {
    Headless::latestChange = change;
    // keepsNothing wins when both flags are set.
    if (Headless::keepsNothing) return Storage::Copy::Refused;
    return Headless::copiesLater ? Storage::Copy::Later : Storage::Copy::Made;
}
