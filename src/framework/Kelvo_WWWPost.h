// HTTP POST of a multipart form. Any number may run at once.
#pragma once

#include "engine/Component.h"
#include "framework/ReplyAction.h"
#include "platform/Http.h"

class Kelvo_WWWPost : public Component {
public:
    static void Initialize();

    // Begins in the next frame. Exactly one of the two actions runs.
    static void GetServerResponceAsync(const std::string& url, Http::Form postData, int timeoutSecond = 10,
                                       ReplyAction successAction = {}, ReplyAction errorAction = {});

private:
    static Routine SetThreadRoutine(std::string url, Http::Form postData, int timeoutSecond,
                                    ReplyAction successAction, ReplyAction errorAction);

    static inline Handle<Kelvo_WWWPost> Kelvo_WWWPost_Component;
};
