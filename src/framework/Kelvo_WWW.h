// HTTP GET, one at a time: a worker fetches, and hands the outcome back to the frame loop.
#pragma once

#include "engine/Component.h"
#include "framework/ReplyAction.h"
#include "platform/Pending.h"

class Kelvo_WWW : public Component {
public:
    static void Initialize();

    // Begins in the next frame. Exactly one of the two actions runs, unless another GET is running then:
    // that is a mistake of the caller's, and is only logged.
    static void GetServerResponceAsync(const std::string& url, float timeoutSecond = 10,
                                       ReplyAction successAction = {}, ReplyAction errorAction = {});

private:
    struct WorkerClass {
        struct Setting {
            std::string url;
            float timeoutSecond = 0;
            ReplyAction successAction;
            ReplyAction errorAction;
        };

        // The only part that runs off the frame loop.
        static void WorkerProcess(const Setting& setting);
    };

    static void SetThread(WorkerClass::Setting setting);
    static Routine SetThreadRoutine(WorkerClass::Setting setting);
    static void CallBack(std::function<void()> action);
    static Routine CallBackAction();

    static inline Handle<Kelvo_WWW> Kelvo_WWW_Component;
    static inline Pending<std::function<void()>> callBackAction;
    static inline bool isConnecting = false;
};
