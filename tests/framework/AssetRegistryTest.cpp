/*
 * Checks what Kelvo_Asset finds in the resources for a registered name, how adding a name again
 * changes that, and how unknown or unsuitable names are reported.
 */
#include "framework/Kelvo_Asset.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

constexpr auto builtIn = Kelvo_Asset::AssetType::Resources;

using AssetRegistryTest = StageTest;

TEST_F(AssetRegistryTest, AddingAgainReplacesThePlaceButKeepsTheKind) {
    // Kd now exists as a picture and as a template. Without a kind the template is chosen, which
    // the last expectation relies on.
    WriteResource("CardImage/Kd.json", "{}");
    Kelvo_Asset::Add("Any", builtIn, "CardImage", "Kd");
    EXPECT_TRUE(std::holds_alternative<ObjectTemplate>(Kelvo_Asset::Load("Any")));

    Kelvo_Asset::Add("Face", builtIn, "CardImage/4Color", "As", AssetKind::Sprite);
    EXPECT_EQ(Kelvo_Asset::LoadSprite("Face")->Path(), "CardImage/4Color/As");
    // No kind is given this time, yet the picture is loaded and not the template, because the kind
    // from the first Add stays.
    Kelvo_Asset::Add("Face", builtIn, "CardImage/", "Kd");
    EXPECT_EQ(std::get<Sprite>(Kelvo_Asset::Load("Face"))->Path(), "CardImage/Kd");
}

TEST_F(AssetRegistryTest, WhatIsUnknownOrMissingIsReported) {
    EXPECT_EQ(Kelvo_Asset::LoadSprite("Nobody"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Kelvo_Asset:「Nobody」はAddされていません！"));
    // Instantiate throws for an unknown name, where LoadSprite logs an error and returns null.
    EXPECT_THAT([] { Kelvo_Asset::Instantiate("Nobody"); },
                testing::ThrowsMessage<std::runtime_error>("Kelvo_Asset : [Nobody] is not added!"));

    Kelvo_Asset::Add("Back", builtIn, "CardImage", "Ura");
    EXPECT_EQ(Kelvo_Asset::Instantiate("Back"), nullptr) << "a picture is no template";
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("Kelvo_Asset:「Back」は Resources::Read( CardImage/Back ) の結果Nullでした"));
}

}  // namespace
