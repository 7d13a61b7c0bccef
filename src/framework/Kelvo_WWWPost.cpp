/*
 * Sends each form in a routine of its own, which waits a frame, starts the request, sleeps until
 * the reply arrives and runs one of the two actions. A request's state lives in that routine's
 * parameters and locals, so several can overlap; what they share is the component they run on.
 */
#include "framework/Kelvo_WWWPost.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Receive.h"
#include "engine/Scene.h"

void Kelvo_WWWPost::Initialize() {
    if (Kelvo_WWWPost_Component) return;
    Kelvo_WWWPost_Component = Scene::Root().AddChild("Kelvo_WWWPost").Add<Kelvo_WWWPost>();
}

void Kelvo_WWWPost::GetServerResponceAsync(const std::string& url, Http::Form postData, int timeoutSecond,
                                           ReplyAction successAction, ReplyAction errorAction) {
    Initialize();
    Kelvo_WWWPost_Component->StartRoutine(SetThreadRoutine(url, std::move(postData), timeoutSecond,
                                                           OrNothing(std::move(successAction)),
                                                           OrNothing(std::move(errorAction))));
}

// Takes everything by value, because the routine outlives the call: a reference to the caller's
// url could dangle after the first wait.
Routine Kelvo_WWWPost::SetThreadRoutine(std::string url, Http::Form postData, int timeoutSecond,
                                        ReplyAction successAction, ReplyAction errorAction) {
    co_await NextFrame();
    Http::Request request = Http::FormPost(std::move(url), postData);
    request.timeoutMilliseconds = timeoutSecond * 1000;
    Http::Reply reply;
    co_await Receive(Http::Start(std::move(request)), reply);
    if (reply.Failed()) {
        Log::Info(reply.error);
        errorAction(reply.error);
    } else {
        successAction(DecodeUtf8(reply.body));
    }
}
