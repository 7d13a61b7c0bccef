// The desktop's sound device, through SDL.
#include <SDL.h>

#include <string>

#include "base/Log.h"
#include "platform/native/Mixer.h"

namespace {

// At 48,000 frames a second this is about 21 ms of sound for each callback.
constexpr Uint16 bufferFrames = 1024;

class Speaker {
public:
    Speaker() {
        const SDL_AudioSpec format{.freq = Mixer::sampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = Mixer::channels,
                                   .samples = bufferFrames,
                                   .callback = Fill};
        // When either step fails, device stays 0, which is what IsOpen tests.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (IsOpen()) {
            // SDL opens a device paused, so Fill is not called before this.
            SDL_PauseAudioDevice(device, 0);
        } else {
            Log::Warning(std::string("Speaker:音声デバイスを開けないため無音で続けます: ") + SDL_GetError());
        }
    }

    ~Speaker() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    bool IsOpen() const { return device != 0; }

private:
    static void Fill(void*, Uint8* stream, int size) {
        // SDL gives the size in bytes and Render counts floats: 1024 frames of two channels are
        // 8192 bytes, or 2048 floats.
        Mixer::Render({reinterpret_cast<float*>(stream), size / sizeof(float)});
    }

    SDL_AudioDeviceID device = 0;
};

}  // namespace

bool Mixer::OpenOutput() {
    // Opened by the first call; later calls repeat its result, so a failed opening is not tried
    // again.
    static const Speaker speaker;
    return speaker.IsOpen();
}
