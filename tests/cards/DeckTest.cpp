/*
 * Checks that a deck deals each card once, what it gives when a card is missing, and how it draws
 * combinations. The order of a new deck matters here, because its front card stands in for one
 * that is gone. Drawing combinations leaves the deck as it is, while taking and removing cards
 * shrinks it.
 */
#include <set>

#include "cards/Deck.h"
#include "support/DataTest.h"

namespace {

using namespace testing;
using DeckTest = DataTest;

TEST_F(DeckTest, DealsEveryCardOnceAlsoAfterAShuffle) {
    Deck deck;
    deck.Shuffle();
    deck.ShowCards();
    // A new deck, unshuffled, logs the order to compare with.
    Deck().ShowCards();
    const std::vector<std::string> orders = TakeInfos();
    EXPECT_THAT(orders.at(1), AllOf(StartsWith("1 s\n1 h\n1 d\n1 c\n2 s\n"), EndsWith("\n13 c\n")));
    EXPECT_NE(orders.at(0), orders.at(1));

    std::set<std::string> names;
    for (int i = 0; i < 52; ++i) names.insert(deck.TakeRandomCard().name());
    EXPECT_THAT(names, AllOf(SizeIs(52), IsSupersetOf({"As", "2h", "9c", "Td", "Jh", "Qs", "Kc"})));
    EXPECT_THROW(deck.TakeRandomCard(), std::out_of_range);
    EXPECT_THROW(deck.TakeSpecificCard("s", 1), std::out_of_range);
    EXPECT_THROW(Card{}.name(), std::out_of_range);
}

TEST_F(DeckTest, CardThatIsGoneGivesTheFrontCard) {
    Deck deck;
    EXPECT_EQ(deck.TakeSpecificCard("d", 13).name(), "Kd");
    EXPECT_EQ(deck.TakeSpecificCard("d", 13).name(), "As");
    deck.Remove({1, "h"});
    // Removing a card that is already gone changes nothing.
    deck.Remove({1, "h"});
    EXPECT_EQ(deck.TakeSpecificCard("x", 5).name(), "Ad");
    // Four cards are gone: Kd, As, Ah and Ad.
    EXPECT_EQ(deck.cardCount(), 48);
}

TEST_F(DeckTest, CombinationsAreDrawnEachFromTheWholeDeck) {
    const Deck deck;
    // Three times 40 is more than 52, so each draw must start from the full deck.
    EXPECT_THAT(deck.GetRandomCombination(40, 3), AllOf(SizeIs(3), Each(SizeIs(40))));
    EXPECT_THAT(deck.GetRandomCombination(2, 0), IsEmpty());
    EXPECT_THROW(deck.GetRandomCombination(53), std::out_of_range);
}

TEST_F(DeckTest, TwoCardHandsLeadWithTheHigherCardInTheHighSuit) {
    const Deck deck;
    for (const std::string lowSuit : {"s", "h"}) {
        for (int i = 0; i < 200; ++i) {
            const std::vector<Card> hand = deck.GetRandom2CardWithSuit("s", lowSuit);
            ASSERT_EQ(hand.at(0).suit, "s");
            ASSERT_THAT(hand.at(1).suit, AnyOf("s", lowSuit));
            ASSERT_GE(hand[0].strength(), hand[1].strength());
            ASSERT_NE(hand[0], hand[1]);
        }
    }
}

}  // namespace
