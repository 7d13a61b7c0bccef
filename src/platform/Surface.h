// What the host's drawing surface keeps from one frame to the next.
#pragma once

namespace Surface {

// True when the pixels of a presented frame are still there to draw the next one on, so that a frame need
// only draw again what has changed. Otherwise a frame starts on pixels that may be anything. Set by the host
// while the context is current; false in a browser, which clears a canvas once it is shown.
inline bool keepsLastFrame = false;

}  // namespace Surface
