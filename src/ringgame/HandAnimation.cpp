/*
 * Animates one card slot: the card back flies in while it fades in, and the player's own card then
 * turns over. DealAnimation queues the whole sequence as tasks and returns at once. Tasks under
 * different tags overlap, while those sharing a tag are meant to follow one another, which gives
 * the rest after landing and the two halves of the flip their order. The fast setting shortens the
 * flight and skips the flip.
 */
#include "ringgame/HandAnimation.h"

#include "framework/Kelvo_Asset.h"
#include "ringgame/PokerPlayer.h"
#include "store/UserData.h"
#include "ui/AssetList.h"

namespace {

struct DealTimes {
    float flight;
    float rest;  // between landing and turning
};
constexpr DealTimes normalDeal{0.3f, 0.05f};
constexpr DealTimes fastDeal{0.01f, 0};

constexpr float halfFlipSeconds = 0.08f;
constexpr float edgeOn = -90;

bool IsFast() {
    return UserData::GetSpeedSetting() == SpeedSetting::fast;
}

}  // namespace

void HandAnimation::DealAnimation(int playerId, const Card& card) {
    const DealTimes times = IsFast() ? fastDeal : normalDeal;
    // A hand can end while its cards are still in the air, so the slot is not simply where the card is now.
    if (!slotPosition) slotPosition = GetNode().WorldPosition();
    // Drops what is left of the last deal, which would otherwise go on moving or turning the card.
    TaskAllClear();
    SetFlip(0);
    GetNode().SetSprite(Kelvo_Asset::LoadSprite(AssetList::cardBack));
    GetNode().SetColor(Color::White(0));
    GetNode().Show();

    FlyFromCentre("ToPotX", &Vec2::x, times.flight);
    FlyFromCentre("ToPotY", &Vec2::y, times.flight);
    AddAnimationTask({.tag = "ToPotAlpha",
                      .duration = times.flight,
                      .endValue = 1,
                      .animationFunc = Kelvo_Easing::Linear,
                      .runningAction = [this](float alpha) { GetNode().SetColor(Color::White(alpha)); }});
    // Has no visible effect of its own; it holds the card for the rest period and then turns it.
    // The card is captured by value because the task runs after this call has returned.
    AddAnimationTask({.tag = "ToPotAlpha", .duration = times.rest, .finishAction = [this, playerId, card] {
                          if (playerId == heroSeat) CardRotate(card);
                      }});
}

void HandAnimation::CardRotate(const Card& card) {
    if (IsFast()) {
        ShowFace(card);
        SetFlip(0);
        return;
    }
    // The sprite is swapped when the card stands edge on, so the change from back to face is not
    // seen.
    Flip(0, edgeOn, [this, card] { ShowFace(card); });
    Flip(edgeOn, 0);
}

void HandAnimation::ShowFace(const Card& card) {
    GetNode().SetSprite(Kelvo_Asset::LoadSprite(card.name()));
}

void HandAnimation::FlyFromCentre(const char* tag, float Vec2::*axis, float seconds) {
    AddAnimationTask({.tag = tag,
                      .duration = seconds,
                      .endValue = (*slotPosition).*axis,
                      .animationFunc = Kelvo_Easing::QuadraticOut,
                      .runningAction = [this, axis](float value) {
                          // Read afresh at each step, because the x and y tasks run side by side
                          // and each must keep what the other has set.
                          Vec2 position = GetNode().WorldPosition();
                          position.*axis = value;
                          GetNode().SetWorldPosition(position);
                      }});
}

void HandAnimation::Flip(float fromDegrees, float toDegrees, Action finishAction) {
    AddAnimationTask({.tag = "CardRotate",
                      .duration = halfFlipSeconds,
                      .startValue = fromDegrees,
                      .endValue = toDegrees,
                      .animationFunc = Kelvo_Easing::Linear,
                      .runningAction = [this](float degrees) { SetFlip(degrees); },
                      .finishAction = std::move(finishAction)});
}

void HandAnimation::SetFlip(float degrees) {
    Vec3 rotation = GetNode().Rotation();
    rotation.y = degrees;
    GetNode().SetRotation(rotation);
}
