// The promotion of a new release, fetched from the promotion server.
#pragma once

#include "framework/Kelvo_PopupBase.h"
#include "screens/title/Promotion.h"

// The title opens it on every visit. It asks the server once a run, never on the first start, and removes
// itself without a word whenever there is nothing sound to show.
class PopupAd : public Kelvo_PopupBase {
public:
    // The server has been asked in this run.
    static inline bool isViewed = false;

    // The promotion folder, with its closing slash.
    static std::string serverURL();

    void OnActivePopup() override;

private:
    void Localize();
    Routine LoadingKurukuru();
    Routine ServerRequest();
    void AfterRequest(const std::string& reply);
    Routine DownLoadImage();
    void ClickImage();

    static inline Promotion promotion;
};
