// How a headless run keeps the network and the sound in step with its simulated clock.
#pragma once

namespace Headless {

// True while a transfer or the decoding of a picture is under way. These take real time.
bool IsWorkPending();

// Blocks until all of them have ended, so that the next frame finds their results.
void AwaitWork();

// Lets `seconds` of sound go by, and gives the height of the loudest sample in them.
float PlaySound(double seconds);

}  // namespace Headless
