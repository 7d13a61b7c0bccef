/*
 * Lets a run without devices wait for the shared worker pool and pull sound from the mixer by
 * hand.
 */
#include "platform/headless/HeadlessServices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/native/Mixer.h"
#include "platform/native/WorkerPool.h"

bool Headless::IsWorkPending() {
    return WorkerPool::Shared().IsBusy();
}

void Headless::AwaitWork() {
    WorkerPool::Shared().WaitUntilIdle();
}

float Headless::PlaySound(double seconds) {
    if (Mixer::IsIdle()) return 0;
    std::vector<float> samples(std::lround(seconds * Mixer::sampleRate) * Mixer::channels);
    // Rendering also moves each sound's position on, so this is what makes the time pass for them.
    Mixer::Render(samples);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

bool Mixer::OpenOutput() {
    return true;
}
