// Small behaviours that the controls of several screens share.
#pragma once

#include "framework/Kelvo_ClickEvent.h"

namespace Controls {

// A choice that cannot be made is grey, and its touch area is hidden.
void SetUsable(Node& picture, Node& clickTarget, bool isUsable);

// Gives the node at each path below `parent` its caption.
void SetCaptions(Node& parent, std::initializer_list<std::pair<const char*, Caption>> captions);

// For a label that draws its Japanese face itself and holds the English one in the child named as it is, with
// "_EN": leaves the face of the player's language.
void ChooseLanguage(Node& label);

// The same for a Japanese label whose English twin is its sibling.
void ChooseTwin(Node& japanese);

// Of the children `prefix` + 1 to `prefix` + `count`, shows only number `shown`.
void ShowOneOf(Node& parent, const std::string& prefix, int count, int shown);

// Hides a help panel, and binds the two targets that open and close it.
void BindHelp(Node& panel, Node& open, Node& close);

// Binds the buttons "GooglePlay" and "iOS" of a promotion to their store pages.
void BindStoreButtons(Node& promotion);

// Turns a waiting indicator, a spoke at a time, without end.
Routine Spin(Handle<Node> spinner);

}  // namespace Controls

// Shows its node's child "Pressed" while the pointer is down on the node.
class PressHighlight : public Component {
public:
    void OnPointer(PointerAction action) override;
    void OnDisable() override;
};
