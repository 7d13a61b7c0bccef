// The action panel: fold, check or call, and bet or raise with a slider and three quick sizes.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Pointer.h"
#include "framework/Kelvo_ClickEvent.h"
#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"
#include "store/UserData.h"

namespace {

using ActionType = Holdem::ActionType;

constexpr const char* panelPath = "UI/Right/Bet";
constexpr const char* knobPath = "UI/Right/Bet/Slider/BetSlider";

// The x scales of the two step areas add up to this, and they meet at the knob.
constexpr float trackScale = 2.4f;

constexpr float firstRepeatSeconds = 1;
constexpr float repeatSeconds = 0.1f;

struct QuickBet {
    const char* label;
    int amount;
};
constexpr std::array quickBetButtons = {"ButtonGreen", "ButtonOrange", "ButtonRed"};
using QuickBets = std::array<QuickBet, quickBetButtons.size()>;

constexpr QuickBets openingBets = {
    {{"2BB", 2 * Setting::bigBlind}, {"2.5BB", 5 * Setting::bigBlind / 2}, {"3BB", 3 * Setting::bigBlind}}};

QuickBets PotBets(int level, int potAfterCall) {
    const auto raiseBy = [=](int percent) { return level + percent * potAfterCall / 100; };
    return {{{"33%", raiseBy(33)}, {"50%", raiseBy(50)}, {"100%", raiseBy(100)}}};
}

PokerPlayer& Hero() {
    return *GameMaster::players.at(heroSeat);
}

void SetScaleX(Node& node, float x) {
    node.SetScale({x, node.Scale().y, 1});
}

}  // namespace

void GameMaster::BindPanel() {
    Node& panel = layoutTF->Find(panelPath);
    panel.Hide();
    Kelvo_ClickEvent::SetOnClickEvent(panel.Find("ButtonLeft/ClickTarget"), [this] {
        Decide(Hero().ActionFold());
        NextGameButton();
    });
    Kelvo_ClickEvent::SetOnClickEvent(panel.Find("ButtonCenter/ClickTarget"),
                                      [this] { Decide(Hero().ActionCall()); });
    Kelvo_ClickEvent::SetOnClickEvent(panel.Find("ButtonRight/ClickTarget"),
                                      [this] { Decide(Hero().ActionBet(sliderAmount)); });
    Kelvo_ClickEvent::SetOnClickEvent(layoutTF->Find("UI/Right/ButtonNextGame/ClickTarget"), [] {
        NextGameButton();
        layoutTF->Find("UI/Right/ButtonNextGame").Hide();
    });

    // A step area shrinks to nothing as the knob nears its end, so a key at that end does the same.
    for (const char* path : {"Slider/SliderClickLeft", "Slider/Minus/ClickTarget"})
        BindHold(panel.Find(path), sliderLeftLongTapRoutine, &GameMaster::SliderLeftLongTap);
    for (const char* path : {"Slider/SliderClickRight", "Slider/Plus/ClickTarget"})
        BindHold(panel.Find(path), sliderRightLongTapRoutine, &GameMaster::SliderRightLongTap);
    BindHold(layoutTF->Find(knobPath), sliderButtonLongTapRoutine, &GameMaster::SliderButtonLongTap);

    // The captions that change are Japanese in either language, and in English share their button.
    if (!UserData::IsEnglish()) return;
    for (const char* button : {"ButtonCenter", "ButtonRight"})
        panel.Find(button).Find("Text").SetPosition(panel.Find("UnderCaption").Position());
}

// The tap guards can drop a release, so each of these routines also watches the pointer itself.
void GameMaster::BindHold(Node& target, RoutineHandle& running, Routine (GameMaster::*hold)()) {
    const auto press = [this, &running, hold] {
        running.Stop();
        running = StartRoutine((this->*hold)());
    };
    Kelvo_ClickEvent::SetOnPressEvent(target, press, Kelvo_ClickEvent::chainClicks);
    Kelvo_ClickEvent::SetOnReleaseEvent(
        target, [&running] { running.Stop(); }, Kelvo_ClickEvent::chainClicks);
}

void GameMaster::PlayerAction() {
    SliderReset();
    Hero().ShowTurnLight();
    layoutTF->Find(panelPath).Show();
}

void GameMaster::Decide(ActionType action) {
    playerActionType = action;
    layoutTF->Find(panelPath).Hide();
}

void GameMaster::NextGameButton() {
    jumpToNextGame = true;
}

void GameMaster::SliderReset() {
    const bool isFacingBet = Setting::nowBetAmount() > 0;
    checkOrCallString = isFacingBet ? "コール" : "チェック";
    betOrRaiseString = isFacingBet ? "レイズ" : "ベット";
    layoutTF->Find(panelPath).Find("ButtonCenter/Text").SetText(checkOrCallString);

    sliderAmountMax = Hero().chipCount + Hero().bettingAmount;
    sliderAmountMin = std::min(GetMinimumBetSize(), sliderAmountMax);
    SetSliderAmount(sliderAmountMin);
    OfferQuickBets();
}

void GameMaster::OfferQuickBets() {
    const int level = Setting::nowBetAmount();
    const bool isUnraised = nowStreetId == preFlop && nowBetCount == 1;
    const QuickBets bets =
        isUnraised ? openingBets
                   : PotBets(level, PokerTable::ChipsOnTable(players) + level - Hero().bettingAmount);
    for (std::size_t i = 0; i < bets.size(); ++i) {
        const Node& button = layoutTF->Find(panelPath).Find(quickBetButtons[i]);
        button.Find("Text").SetText(bets[i].label);
        Kelvo_ClickEvent::SetOnClickEvent(
            button.Find("ClickTarget"), [this, amount = bets[i].amount] { SetSliderAmount(amount); },
            Kelvo_ClickEvent::chainClicks);
    }
}

// A raise is at least as large as the last one.
int GameMaster::GetMinimumBetSize() {
    const int level = Setting::nowBetAmount();
    if (level == Setting::bigBlind) return 2 * Setting::bigBlind;
    if (level == 0) return Setting::bigBlind;
    return 2 * level - Setting::beforBetAmount;
}

void GameMaster::SetSliderAmount(int amount) {
    sliderAmount = amount;
    SetSliderPosition();
}

void GameMaster::SetSliderPosition() {
    sliderAmount = std::clamp(sliderAmount, sliderAmountMin, sliderAmountMax);
    const Node& panel = layoutTF->Find(panelPath);
    const std::string amount = GetChipCountString(sliderAmount);
    panel.Find("Text").SetText(amount);
    panel.Find("ButtonRight/Text").SetText(betOrRaiseString + "\n" + amount);

    const int range = std::max(1, sliderAmountMax - sliderAmountMin);
    const float share = static_cast<float>(sliderAmount - sliderAmountMin) / static_cast<float>(range);
    layoutTF->Find(knobPath).SetPosition(
        {sliderLeftSideX + share * (sliderRightSideX - sliderLeftSideX), 0, 0});
    SetScaleX(panel.Find("Slider/SliderClickLeft"), share * trackScale);
    SetScaleX(panel.Find("Slider/SliderClickRight"), (1 - share) * trackScale);
}

// A step goes to the next whole big blind.
void GameMaster::SliderClickLeft() {
    SetSliderAmount((sliderAmount - 1) / Setting::bigBlind * Setting::bigBlind);
}

void GameMaster::SliderClickRight() {
    SetSliderAmount((sliderAmount / Setting::bigBlind + 1) * Setting::bigBlind);
}

Routine GameMaster::SliderLeftLongTap() {
    return RepeatWhileHeld(&GameMaster::SliderClickLeft);
}

Routine GameMaster::SliderRightLongTap() {
    return RepeatWhileHeld(&GameMaster::SliderClickRight);
}

Routine GameMaster::RepeatWhileHeld(void (GameMaster::*step)()) {
    for (float delay = firstRepeatSeconds; Pointer::IsDown(); delay = repeatSeconds) {
        (this->*step)();
        co_await Wait(delay);
        co_await NextFrame();
    }
}

// In layout units, so that the knob stays under the finger on any display; and in whole numbers, so that
// the end of the track is the whole stack to the chip.
Routine GameMaster::SliderButtonLongTap() {
    constexpr int trackLength = static_cast<int>(sliderRightSideX - sliderLeftSideX);
    const float grip = layoutTF->Find(knobPath).Position().x - Pointer::WorldPosition().x;
    co_await NextFrame();
    while (Pointer::IsDown()) {
        const float knob = std::clamp(Pointer::WorldPosition().x + grip, sliderLeftSideX, sliderRightSideX);
        const int travel = static_cast<int>(std::trunc(knob) - sliderLeftSideX);
        SetSliderAmount(sliderAmountMin + (sliderAmountMax - sliderAmountMin) * travel / trackLength);
        co_await NextFrame();
    }
}
