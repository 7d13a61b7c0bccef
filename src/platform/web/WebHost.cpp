// Runs the game in a page. The page (site/) owns the canvas, the input and the frame loop, and calls the
// functions exported here; WebHost.js carries the calls that go the other way.

#include <emscripten.h>
#include <emscripten/console.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <string_view>

#include "base/Log.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Resources.h"
#include "platform/ServerAddresses.h"
#include "platform/Storage.h"

extern "C" {
void js_open_address(const char* url);
bool js_data_changed(int change);
}

namespace {

std::unique_ptr<HostClient> client;
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;

bool OpenContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = attributes.depth = attributes.antialias = false;
    // The renderer keeps to plain WebGL 1, and asking the browser for each extension that it has takes a slow
    // phone a while.
    attributes.enableExtensionsByDefault = false;
    context = emscripten_webgl_create_context("#game", &attributes);
    return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

void LogToConsole(Log::Level level, std::string_view message) {
    const std::string text(message);
    switch (level) {
        case Log::Level::Info: return emscripten_console_log(text.c_str());
        case Log::Level::Warning: return emscripten_console_warn(text.c_str());
        case Log::Level::Error: return emscripten_console_error(text.c_str());
    }
}

}  // namespace

// The site's settings come later, through HostSetting.
int RunHost(int /*argc*/, char** /*argv*/, std::function<std::unique_ptr<HostClient>()> makeClient) {
    Log::SetSink(LogToConsole);
    Device::kind = PlatformKind::Browser;
    // The page has filled both folders.
    Resources::SetFolder("/assets");
    Storage::Open("/data");
    try {
        if (OpenContext()) client = makeClient();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // The runtime lives on after main.
    return client ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Device::LaunchBrowser(const std::string& url) {
    js_open_address(url.c_str());
}

Storage::Copy Storage::OnChanged(int change) {
    return js_data_changed(change) ? Storage::Copy::Later : Storage::Copy::Refused;
}

extern "C" {

// One of the site's settings, by its name. The page hands them all on before the first frame, so that the
// game can start while the browser still asks for them.
EMSCRIPTEN_KEEPALIVE void HostSetting(const char* name, const char* value) {
    for (const AddressSetting& setting : AddressSetting::All()) {
        if (std::string_view(name) == setting.name && !setting.Apply(value)) {
            Log::Error(std::string("settings.js:「") + setting.name +
                       "」は http(s) のアドレスではありません");
        }
    }
}

EMSCRIPTEN_KEEPALIVE bool HostIsRunning() {
    return client != nullptr;
}

EMSCRIPTEN_KEEPALIVE bool HostHasGraphics() {
    return context > 0;
}

EMSCRIPTEN_KEEPALIVE int HostFrameRate() {
    return client->TargetFrameRate();
}

EMSCRIPTEN_KEEPALIVE void HostResize(int width, int height) {
    client->Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void HostPointer(PointerEvent::Kind kind, float x, float y) {
    client->Pointer({kind, x, y});
}

// True when the picture changed.
EMSCRIPTEN_KEEPALIVE bool HostFrame(double seconds) {
    client->Update(seconds);
    return client->Draw();
}

// A restored context starts afresh, and so does Emscripten's record of it when it is opened anew.
EMSCRIPTEN_KEEPALIVE void HostGraphicsRestored() {
    emscripten_webgl_destroy_context(context);
    OpenContext();
    client->GraphicsReset();
}

// The browser's word on its copy that holds `change`: "kept", "full" or "refused". Change 0 is the database
// that could not be opened at all.
EMSCRIPTEN_KEEPALIVE void HostSaveOutcome(const char* outcome, int change) {
    const std::string_view word(outcome);
    const SaveProblem problem = word == "kept"   ? SaveProblem::None
                                : word == "full" ? SaveProblem::BrowserFull
                                                 : SaveProblem::BrowserRefuses;
    Storage::CopyEnded(change, problem);
}

// Null, or a point that is good until the next call.
EMSCRIPTEN_KEEPALIVE const SurfacePoint* HostLocate(const char* path) {
    static std::optional<SurfacePoint> point;
    point = client->Locate(path);
    return point ? &*point : nullptr;
}
}
