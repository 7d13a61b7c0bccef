/*
 * Runs one GET at a time in three legs: a routine on the frame loop claims the connection, a
 * worker performs the request, and a second routine waits for the outcome and runs it back on the
 * frame loop. They share isConnecting, which only the frame loop touches, and callBackAction, the
 * slot through which the worker hands over a closure with the chosen action and its text already
 * bound.
 */
#include "framework/Kelvo_WWW.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Receive.h"
#include "engine/Scene.h"
#include "platform/Http.h"
#include "platform/Workers.h"

namespace {

// At least 1, because to the platform 0 means no limit.
int ToMilliseconds(float seconds) {
    // The cast drops the fraction: 1.5 gives 1500, while 0.0004 gives 0 and is raised to 1.
    return std::max(1, static_cast<int>(seconds * 1000));
}

}  // namespace

void Kelvo_WWW::Initialize() {
    if (Kelvo_WWW_Component) return;
    Kelvo_WWW_Component = Scene::Root().AddChild("Kelvo_WWW").Add<Kelvo_WWW>();
    // A GET that outlived the last object would otherwise keep the client busy for good.
    if (isConnecting) Kelvo_WWW_Component->StartRoutine(CallBackAction());
}

void Kelvo_WWW::GetServerResponceAsync(const std::string& url, float timeoutSecond, ReplyAction successAction,
                                       ReplyAction errorAction) {
    SetThread({url, timeoutSecond, OrNothing(std::move(successAction)), OrNothing(std::move(errorAction))});
}

void Kelvo_WWW::SetThread(WorkerClass::Setting setting) {
    Initialize();
    Kelvo_WWW_Component->StartRoutine(SetThreadRoutine(std::move(setting)));
}

Routine Kelvo_WWW::SetThreadRoutine(WorkerClass::Setting setting) {
    co_await NextFrame();
    // Tested after the wait, so of two GETs asked for in one frame the first to resume sets the
    // flag and the other throws before anything is queued.
    if (isConnecting) {
        Log::Error("API 通信が並列で行われようとしています。設計を見直してください");
        throw std::logic_error("Kelvo_WWW Internet connection is not permission Simultaneous connection");
    }
    isConnecting = true;
    // Empties the slot before the worker can fill it; an outcome left there would be received as
    // the answer to this request.
    callBackAction.Take();
    Workers::Queue([setting = std::move(setting)] { WorkerClass::WorkerProcess(setting); });
    Kelvo_WWW_Component->StartRoutine(CallBackAction());
}

void Kelvo_WWW::WorkerClass::WorkerProcess(const Setting& setting) {
    const Http::Request request{.url = setting.url,
                                .timeoutMilliseconds = ToMilliseconds(setting.timeoutSecond),
                                .userAgent = "Android"};
    Http::Perform(request, [setting](const Http::Reply& reply) {
        CallBack([action = reply.Failed() ? setting.errorAction : setting.successAction,
                  text = reply.Failed() ? reply.error : DecodeUtf8(reply.body)] { action(text); });
    });
}

void Kelvo_WWW::CallBack(std::function<void()> action) {
    callBackAction.Put(std::move(action));
}

Routine Kelvo_WWW::CallBackAction() {
    std::function<void()> action;
    co_await Receive(callBackAction, action);
    // Cleared before the action runs, so that an action that throws does not leave the client
    // busy.
    isConnecting = false;
    action();
}
