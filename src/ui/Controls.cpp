/*
 * Sets up nodes that the screens pass in: what is shown, in which language, and what a tap does.
 * The functions keep no state of their own; what has to outlast a call is held by a handler or by
 * the routine as a handle. PressHighlight is the one component here and reacts to the pointer
 * itself.
 */
#include "ui/Controls.h"

#include "platform/Device.h"
#include "ranges/Setting.h"

// Both nodes are set on every call, so the same function also makes a grey choice usable again.
void Controls::SetUsable(Node& picture, Node& clickTarget, bool isUsable) {
    picture.SetColor(isUsable ? Color::White() : Color::Grey(0.5f));
    clickTarget.Show(isUsable);
}

void Controls::SetCaptions(Node& parent, std::initializer_list<std::pair<const char*, Caption>> captions) {
    for (const auto& [path, caption] : captions) parent.Find(path).SetCaption(caption);
}

// The English face is a child of the label, so hiding the label would take it along. Only the
// label's own drawing is switched off.
void Controls::ChooseLanguage(Node& label) {
    const bool isEnglish = Caption::IsEnglish();
    label.SetDrawn(!isEnglish);
    label.Find(label.Name() + "_EN").Show(isEnglish);
}

// Here the twin is found through the parent and does not depend on the Japanese label, which can
// be hidden whole.
void Controls::ChooseTwin(Node& japanese) {
    const bool isEnglish = Caption::IsEnglish();
    japanese.Show(!isEnglish);
    japanese.Parent()->Find(japanese.Name() + "_EN").Show(isEnglish);
}

// Any number outside 1 to `count` hides them all. With count 4 and shown 3, children 1, 2 and 4
// are hidden.
void Controls::ShowOneOf(Node& parent, const std::string& prefix, int count, int shown) {
    for (int number = 1; number <= count; ++number)
        parent.Find(prefix + std::to_string(number)).Show(number == shown);
}

// The handlers run long after this call, so they hold handles and not the references passed in.
void Controls::BindHelp(Node& panel, Node& open, Node& close) {
    panel.Hide();
    Kelvo_ClickEvent::SetOnClickEvent(open, [help = Handle(panel)] { help->Show(); });
    Kelvo_ClickEvent::SetOnClickEvent(close, [help = Handle(panel)] { help->Hide(); });
}

// The address is asked for at the tap, not when the button is bound.
void Controls::BindStoreButtons(Node& promotion) {
    Kelvo_ClickEvent::SetOnClickEvent(promotion.Find("GooglePlay/ClickTarget"),
                                      [] { Device::OpenUrl(Setting::appURL_Android()); });
    Kelvo_ClickEvent::SetOnClickEvent(promotion.Find("iOS/ClickTarget"),
                                      [] { Device::OpenUrl(Setting::appURL_iOS()); });
}

// The handle is taken by value so that it lives in the routine across the waits. Twelve steps of
// 30 degrees make a full turn in 2.4 seconds. The loop has no exit, so the routine has to be
// stopped from outside.
Routine Controls::Spin(Handle<Node> spinner) {
    constexpr float secondsPerSpoke = 0.2f, degreesPerSpoke = -30;
    for (;;) {
        co_await Wait(secondsPerSpoke);
        spinner->Turn(degreesPerSpoke);
    }
}

// Sliding off the node ends the highlight just as lifting the finger does.
void PressHighlight::OnPointer(PointerAction action) {
    if (action == PointerAction::Press) Find("Pressed").Show();
    if (action == PointerAction::Release || action == PointerAction::Exit) Find("Pressed").Hide();
}

// A node that is switched off while pressed may get no release, and would come back still lit.
void PressHighlight::OnDisable() {
    Find("Pressed").Hide();
}
