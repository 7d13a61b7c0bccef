// HTTP, pictures and sound in the browser; Services.js holds the other half.
#include <emscripten.h>

#include <map>

#include "platform/Audio.h"
#include "platform/Http.h"
#include "platform/PictureDecoder.h"
#include "platform/Workers.h"

extern "C" {
// The call number comes from BeginCall, and the answer must bring it back to find its handler.
void js_fetch(int call, const char* url, const char* contentType, const char* body, std::size_t bodySize,
              int timeoutMilliseconds, std::size_t maxReplyBytes);
void js_decode_picture(int call, const char* bytes, std::size_t size);
// The number returned serves as the Playback that the functions below take.
int js_play_sound(const float* samples, std::size_t frameCount, int channels, int sampleRate, float volume,
                  bool isLoop);
bool js_is_sound_playing(int playback);
void js_set_sound_volume(int playback, float volume);
void js_stop_sound(int playback);
void js_set_output_volume(float volume);
}

namespace {

// A call into the browser that is answered later, with some bytes and one number.
struct Call {
    std::function<void(std::string bytes, int number, bool failed)> onAnswer;
    std::string bytes;
};

// The calls still waiting for an answer, by number.
std::map<int, Call> calls;

// Numbers start at 1 and go up, so a late answer cannot reach a newer call.
int BeginCall(decltype(Call::onAnswer) onAnswer) {
    static int lastCall = 0;
    calls[++lastCall] = {.onAnswer = std::move(onAnswer)};
    return lastCall;
}

}  // namespace

// Room for the browser to write an answer's bytes to.
extern "C" EMSCRIPTEN_KEEPALIVE char* dexhall_answer_buffer(int call, std::size_t size) {
    // The pointer is good until this call is answered or its buffer is resized; other calls coming
    // and going do not move it, as a map's entries stay in place.
    std::string& bytes = calls.at(call).bytes;
    bytes.resize(size);
    return bytes.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE void dexhall_answer(int call, int number, bool failed) {
    // Taken out of the map before the handler runs, so the handler may begin new calls, and a call
    // has one answer at most.
    Call answered = std::move(calls.extract(call).mapped());
    answered.onAnswer(std::move(answered.bytes), number, failed);
}

void Workers::Queue(std::function<void()> job) {
    // Runs the job on the caller's thread, so it has ended by the time Queue returns.
    job();
}

void Http::Transfer(const Request& request, std::function<void(int status, Reply)> onEnd) {
    // Here the answer's number is the HTTP status, and its bytes are the body or, after a failure,
    // the error's text.
    const int call = BeginCall([onEnd = std::move(onEnd)](std::string bytes, int status, bool failed) {
        Reply reply;
        (failed ? reply.error : reply.body) = std::move(bytes);
        onEnd(status, std::move(reply));
    });
    js_fetch(call, request.url.c_str(), request.contentType.c_str(), request.body.data(), request.body.size(),
             request.timeoutMilliseconds, request.maxReplyBytes);
}

void PictureDecoder::Decode(std::string bytes, Pending<Image> result) {
    const int call = BeginCall([result](std::string rgba, int width, bool failed) {
        constexpr int bytesPerPixel = 4;
        // A failure gives an empty image, and leaves before the division by a width that may be 0.
        if (failed) return result.Put({});
        // Only the width is passed, as the height follows from the bytes: 20,000 bytes at a width
        // of 100 make 50 rows.
        const int height = static_cast<int>(rgba.size()) / (width * bytesPerPixel);
        result.Put({width, height, {rgba.begin(), rgba.end()}});
    });
    // These bytes belong to this function and are gone once it returns, though the answer may come
    // later.
    js_decode_picture(call, bytes.data(), bytes.size());
}

Audio::Playback Audio::Play(std::shared_ptr<const AudioClip> clip, float volume, bool isLoop) {
    // The samples are lent for the length of this call, since the clip may be freed when it
    // returns.
    return js_play_sound(clip->samples.data(), clip->FrameCount(), clip->channels, clip->sampleRate, volume,
                         isLoop);
}

bool Audio::IsPlaying(Playback playback) {
    return js_is_sound_playing(playback);
}

void Audio::SetVolume(Playback playback, float volume) {
    js_set_sound_volume(playback, volume);
}

void Audio::Stop(Playback playback) {
    js_stop_sound(playback);
}

void Audio::SetOutputVolume(float volume) {
    js_set_output_volume(volume);
}
