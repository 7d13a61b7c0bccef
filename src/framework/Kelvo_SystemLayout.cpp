#include "framework/Kelvo_SystemLayout.h"

#include "engine/Time.h"
#include "framework/Kelvo_ClickEvent.h"
#include "platform/Device.h"

namespace {

// The white rectangle is 100 units square, so the bars' inner edges lie on the layout area's.
constexpr Vec3 barScale{40, 10, 1};
constexpr float barY = 860;
constexpr Vec3 overlayScale{40, 8.2f, 1};
constexpr Vec3 counterPosition{-616, 346, -1};

// The notice's reasons, named as the problems are.
constexpr std::pair<SaveProblem, const char*> reasons[] = {
    {SaveProblem::DiskFull, "DiskFull"},
    {SaveProblem::FolderReadOnly, "FolderReadOnly"},
    {SaveProblem::FileUnreadable, "FileUnreadable"},
    {SaveProblem::BrowserFull, "BrowserFull"},
    {SaveProblem::BrowserRefuses, "BrowserRefuses"},
    {SaveProblem::WriteFailed, "WriteFailed"},
};

}  // namespace

void Kelvo_SystemLayout::Initialize() {
    self = *this;
    AddBlackRect("topBlack", barScale, barY);
    AddBlackRect("bottomBlack", barScale, -barY);
    blackOutSR = AddBlackRect("BlackOut", overlayScale, 0);
    blackOutSR->SetColor(Color::Black(0));
    blackOutSR->Hide();
    Kelvo_ClickEvent::SetOnClickEvent(Find("SaveNotice/Close"), [this] { DismissSaveProblem(); });
    SaveStatus::Listen([](SaveProblem problem) {
        if (self) self->ShowSaveProblem(problem);
    });

    if (!Device::isDebugBuild) return;
    FPSTM = GetNode().AddChild("FPS");
    FPSTM->SetText("0");
    FPSTM->SetColor({1, 0, 0, 1});
    FPSTM->SetPosition(counterPosition);
    StartRoutine(UpdateFPS());
}

void Kelvo_SystemLayout::ShowSaveProblem(SaveProblem problem) {
    if (problem != dismissedProblem) dismissedProblem = SaveProblem::None;
    Node& notice = Find("SaveNotice");
    notice.Show(problem != SaveProblem::None && problem != dismissedProblem);
    for (const auto& [reason, name] : reasons) notice.Find("Reason").Find(name).Show(reason == problem);
}

void Kelvo_SystemLayout::DismissSaveProblem() {
    dismissedProblem = SaveStatus::Current();
    Find("SaveNotice").Hide();
}

const Caption& Kelvo_SystemLayout::ReasonOf(SaveProblem problem) {
    for (const auto& [reason, name] : reasons) {
        if (reason == problem) return self->Find("SaveNotice/Reason").Find(name).GetLook().text;
    }
    throw std::invalid_argument("Kelvo_SystemLayout: 保存の問題ではありません");
}

Node& Kelvo_SystemLayout::AddBlackRect(const char* name, Vec3 scale, float y) {
    Node& rect = GetNode().AddChild(name);
    rect.SetSprite(Picture::Load("Kelvo/WhiteRect"));
    rect.SetColor(Color::Black());
    rect.SetScale(scale);
    rect.SetPosition({0, y, 0});
    return rect;
}

void Kelvo_SystemLayout::BlackOut(Action finishAction) {
    self->StartRoutine(self->BlackOutRoutine(std::move(finishAction)));
}

void Kelvo_SystemLayout::BlackIn() {
    self->StartRoutine(self->BlackInRoutine());
}

void Kelvo_SystemLayout::Fade(const char* tag, float from, float to) {
    blackOutSR->SetColor(Color::Black(from));
    AddAnimationTask({.tag = tag,
                      .duration = blackOutTime,
                      .startValue = from,
                      .endValue = to,
                      .animationFunc = Kelvo_Easing::Linear,
                      .runningAction = [](float alpha) { blackOutSR->SetColor(Color::Black(alpha)); }});
}

Routine Kelvo_SystemLayout::BlackOutRoutine(Action finishAction) {
    blackOutSR->Show();
    Fade("BlackOut", 0, 1);
    co_await Wait(blackOutTime);
    blackOutSR->SetColor(Color::Black());
    co_await NextFrame();
    finishAction();
}

Routine Kelvo_SystemLayout::BlackInRoutine() {
    Fade("BlackIn", 1, 0);
    co_await Wait(blackOutTime);
    blackOutSR->Hide();
}

Routine Kelvo_SystemLayout::UpdateFPS() {
    for (;;) {
        int frames = -1;
        for (float remaining = 1; remaining >= 0; remaining -= Time::FrameTime()) {
            co_await NextFrame();
            ++frames;
        }
        FPSTM->SetText(std::to_string(frames));
    }
}
