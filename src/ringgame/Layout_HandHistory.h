// The ring game's saved sessions, newest first. A tap on one uploads its log and opens it in a browser.
#pragma once

#include "framework/Kelvo_LayoutBase.h"

class Layout_HandHistory : public Kelvo_LayoutBase {
public:
    void OnActiveLayout() override;

private:
    void MakeList();
    void SendRequest(const std::string& sessionId);
    void AfterSendRequest(const std::string& result);
    Routine Kurukuru();
};
