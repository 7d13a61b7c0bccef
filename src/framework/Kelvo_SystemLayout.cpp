#include "framework/Kelvo_SystemLayout.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/TextLayout.h"
#include "engine/Time.h"
#include "framework/Kelvo.h"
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

constexpr float margin = 24;

// In the layout area the notice lies along the top edge, over the screen, until it folds. Its template gives
// its size there with one line of reason; it grows by any further lines.
constexpr float noticeTop = Kelvo::baseHeight / 2 - 12;
// A display held upright leaves room above the layout area. There the notice lies clear of the screen, and
// larger, so that a phone shows its type as large as a page's.
constexpr float raisedScale = 2.2f;
constexpr float raisedWidth = (Kelvo::baseWidth - 2 * margin) / raisedScale;
// As much room as the larger notice takes with three lines of reason, and its margins.
constexpr float raisedRoom = 360;

// Within the notice, from its edges.
constexpr float iconLeft = 38, textLeft = 70, closeRight = 40;
constexpr float textRoom = textLeft + 80;  // all of the width that is not text
constexpr float headlineHeight = 30;
constexpr float headlineMiddle = 24, reasonMiddle = 54;  // below the top edge

// The folded notice sits in the lower left corner of the display, where screens keep only what matters least.
// Where the display shows little more than the layout area, the mark is the quarter of a disc that lies
// within the display, tucked into the corner, clear of what screens keep there.
constexpr float tabRadius = 36;
constexpr float tabIconSide = 18, tabIconInset = 14;
// Screens keep their controls a margin from the layout area's edges, so the nearest corner of one lies
// margin·√2, nearly 34, from the area's corner. The mark takes taps only within a disc short of that.
constexpr float tabHitRadius = 33;

// The part of the scene that the display shows: the layout area, and any room beside or above and below it.
Rect ShownArea() {
    const Vec2 display = Camera::displaySize;
    const float zoom = std::min(display.x / Kelvo::baseWidth, display.y / Kelvo::baseHeight);
    return Rect::Around({}, display * (1 / zoom));
}

bool IsRaised() {
    return ShownArea().max.y - Kelvo::baseHeight / 2 >= raisedRoom;
}

void SetFit(Node& node, Vec2 fit) {
    if (node.GetLook().textStyle.fit == fit) return;
    Look look = node.GetLook();
    look.textStyle.fit = fit;
    node.SetLook(std::move(look));
}

void SetSize(Node& node, Vec2 size) {
    if (node.GetLook().size == size) return;
    Look look = node.GetLook();
    look.size = size;
    node.SetLook(std::move(look));
}

}  // namespace

void Kelvo_SystemLayout::Initialize() {
    self = *this;
    AddBlackRect("topBlack", barScale, barY);
    AddBlackRect("bottomBlack", barScale, -barY);
    blackOutSR = AddBlackRect("BlackOut", overlayScale, 0);
    blackOutSR->SetColor(Color::Black(0));
    blackOutSR->Hide();
    // A tap anywhere on the notice folds it, so that the next one reaches what it covered.
    Kelvo_ClickEvent::SetOnClickEvent(Find("SaveNotice"), [this] { FoldNotice(); });
    Kelvo_ClickEvent::SetOnClickEvent(Find("SaveNotice/Close"), [this] { FoldNotice(); });
    Kelvo_ClickEvent::SetOnClickEvent(Find("SaveMark"), [this] { OpenNotice(); });
    noticeSize = Find("SaveNotice").GetLook().size;
    markIconAt = Find("SaveMark/Icon").Position();
    PlaceNotice();
    PlaceMark();
    SaveStatus::Listen([](SaveProblem problem, bool isNews) {
        if (self) self->ShowSaveProblem(problem, isNews);
    });

    if (!Device::isDebugBuild) return;
    FPSTM = GetNode().AddChild("FPS");
    FPSTM->SetText("0");
    FPSTM->SetColor({1, 0, 0, 1});
    FPSTM->SetPosition(counterPosition);
    StartRoutine(UpdateFPS());
}

void Kelvo_SystemLayout::FitDisplay() {
    if (!self) return;
    self->PlaceNotice();
    self->PlaceMark();
}

// Only a reason that the player has not been told opens the notice. Another that still stands, once a newer
// one has gone, takes its place as it is, open or folded.
void Kelvo_SystemLayout::ShowSaveProblem(SaveProblem problem, bool isNews) {
    if (problem == shownProblem) return;
    shownProblem = problem;
    for (const auto& [reason, name] : reasons) Find("SaveNotice/Reason").Find(name).Show(reason == problem);
    if (problem == SaveProblem::None) {
        noticeShowing.Stop();
        Find("SaveNotice").Hide();
        Find("SaveMark").Hide();
    } else if (isNews) {
        OpenNotice();
    } else if (Find("SaveNotice").IsShown()) {
        PlaceNotice();
    } else {
        Find("SaveMark").Show();
    }
}

void Kelvo_SystemLayout::OpenNotice() {
    Find("SaveMark").Hide();
    Find("SaveNotice").Show();
    PlaceNotice();
    noticeShowing.Stop();
    noticeShowing = StartRoutine(ShowNoticeFor(noticeTime));
}

void Kelvo_SystemLayout::FoldNotice() {
    noticeShowing.Stop();
    Find("SaveNotice").Hide();
    Find("SaveMark").Show(shownProblem != SaveProblem::None);
}

void Kelvo_SystemLayout::PlaceNotice() {
    Node& notice = Find("SaveNotice");
    const bool isRaised = IsRaised();
    const float width = isRaised ? raisedWidth : noticeSize.x;
    const float scale = isRaised ? raisedScale : 1;

    Node& headline = notice.Find("Headline");
    Node& reasons = notice.Find("Reason");
    SetFit(headline, {width - textRoom, headlineHeight});
    float moreLines = 0;  // the height of the reason's lines after the first
    for (const auto& reason : reasons.Children()) {
        SetFit(*reason, {width - textRoom, 0});
        if (!reason->IsShown()) continue;
        // In the language of the setting, which the frame's captions follow only once the frame is over.
        const Look& look = reason->GetLook();
        const TextLayout text = TextLayout::Of(look.text.Current(), look.textStyle);
        moreLines = text.bounds.Size().y - text.fontSize;
    }
    const float height = noticeSize.y + moreLines;
    SetSize(notice, {width, height});
    notice.Find("Icon").SetPosition({iconLeft - width / 2, 0, 0});
    headline.SetPosition({textLeft - width / 2, height / 2 - headlineMiddle, 0});
    reasons.SetPosition({textLeft - width / 2, height / 2 - reasonMiddle - moreLines / 2, 0});
    notice.Find("Close").SetPosition({width / 2 - closeRight, 0, 0});

    const float layoutTop = Kelvo::baseHeight / 2;
    const float y = isRaised ? (layoutTop + ShownArea().max.y) / 2 : noticeTop - height / 2;
    notice.SetScale({scale, scale, 1});
    notice.SetPosition({0, y, notice.Position().z});
}

void Kelvo_SystemLayout::PlaceMark() {
    const Rect shown = ShownArea();
    const Vec2 room = (shown.Size() - Vec2{Kelvo::baseWidth, Kelvo::baseHeight}) * 0.5f;
    Node& mark = Find("SaveMark");
    Node& icon = mark.Find("Icon");
    mark.SetClip(shown);
    const float markSide = mark.GetLook().size.x;
    const float scale = IsRaised() ? raisedScale : 1;
    if (std::max(room.x, room.y) >= (markSide + 2 * margin) * scale) {
        const float centre = (margin + markSide / 2) * scale;
        mark.SetScale({scale, scale, 1});
        mark.SetPosition({shown.min.x + centre, shown.min.y + centre, mark.Position().z});
        mark.SetHitRadius(markSide / 2);
        icon.SetScale({1, 1, 1});
        icon.SetPosition(markIconAt);
        return;
    }
    const float tabScale = tabRadius / (markSide / 2);
    const float iconScale = tabIconSide / (icon.GetLook().size.x * tabScale);
    const float iconAt = tabIconInset / tabScale;
    mark.SetScale({tabScale, tabScale, 1});
    mark.SetPosition({shown.min.x, shown.min.y, mark.Position().z});
    mark.SetHitRadius(tabHitRadius / tabScale);
    icon.SetScale({iconScale, iconScale, 1});
    icon.SetPosition({iconAt, iconAt, markIconAt.z});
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

Routine Kelvo_SystemLayout::ShowNoticeFor(float seconds) {
    for (float shown = 0; shown < seconds; shown += Time::FrameTime()) {
        co_await NextFrame();
        PlaceNotice();  // in case the player has chosen the other language, whose lines break elsewhere
    }
    FoldNotice();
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
