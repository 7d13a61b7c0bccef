// Deals a card to one of a seat's two slots, and turns the player's own cards face up.
#pragma once

#include <optional>

#include "cards/Card.h"
#include "framework/Kelvo_Behaviour.h"

class HandAnimation : public Kelvo_Behaviour {
public:
    // The card flies face down from the middle of the table. Only the player's is ever looked at.
    void DealAnimation(int playerId, const Card& card);
    void CardRotate(const Card& card);

    void ShowFace(const Card& card);

private:
    void FlyFromCentre(const char* tag, float Vec2::*axis, float seconds);
    void Flip(float fromDegrees, float toDegrees, Action finishAction = {});
    void SetFlip(float degrees);

    std::optional<Vec2> slotPosition;  // in the scene
};
