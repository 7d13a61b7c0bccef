// The backend without a display or speakers, for tests and tools: it records what the game asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Headless {

// Opens the data folder and the resources beside the program, seeds chance and stops the calendar.
void SetUp(const std::string& dataFolder, std::uint64_t seed);

// Blocks until every transfer and every decoding of a picture has ended, so that the next frame finds their
// results. These take real time, which the simulated clock does not give them.
void AwaitWork();

// Lets `seconds` of sound go by, and gives the height of the loudest sample in them.
float PlaySound(double seconds);

// Every address that the game opened, oldest first.
extern std::vector<std::string> openedUrls;

// While set, the folder's changes are copied a moment later, as in a browser: the test tells
// Storage::CopyEnded how the copy of the latest change went.
inline bool copiesLater = false;
inline int latestChange = 0;
// While set, no copy is kept at all, as in a browser that keeps no data for the page.
inline bool keepsNothing = false;

}  // namespace Headless
