/*
 * Checks how copies of a pattern node are made, singly and as a grid. The cell and the parent lie
 * apart on the stage, so a copy placed by the parent's position would show.
 */
#include "framework/Kelvo_CloneMaker.h"
#include "framework/ListMaker.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

class ListMakerTest : public StageTest {
protected:
    std::vector<Vec3> Places(int count, int columns) {
        std::vector<Vec3> places;
        for (const Handle<Node>& copy : ListMaker{count, cell, parent, columns, 84, 48}.Make()) {
            EXPECT_TRUE(copy->IsActive() && copy->Parent() == &parent);
            places.push_back(copy->Position());
        }
        return places;
    }

    Node& cell = AddArea(*stage, "Cell", {-500, 200, 1});
    Node& parent = AddArea(*stage, "Parent", {7, 7});
};

TEST_F(ListMakerTest, CopiesFillRowsFromTheHiddenCellsOwnPlace) {
    EXPECT_THAT(Places(0, 2), ElementsAre());
    EXPECT_FALSE(cell.IsShown());
    // The second copy stands 84 to the right; the third begins a new row, back at x = -500 and 48
    // lower, at 152.
    EXPECT_THAT(Places(3, 2), ElementsAre(Vec3{-500, 200, 1}, Vec3{-416, 200, 1}, Vec3{-500, 152, 1}));
    EXPECT_THAT(Places(2, 0), ElementsAre(Vec3{-500, 200, 1}, Vec3{-500, 152, 1}));
}

TEST_F(ListMakerTest, CloneKeepsThePatternsStateAndItsTurnInTheScene) {
    cell.AddChild("Label").SetText("AKs");
    cell.SetScale({2, 3, 1});
    cell.Turn(30);
    cell.Hide();
    parent.Turn(90);
    const Node& copy = Kelvo_CloneMaker::Make(cell, parent);
    EXPECT_FALSE(copy.IsShown());
    EXPECT_EQ(copy.Scale(), cell.Scale());
    // The copy keeps its turn of 30 in the scene under a parent turned by 90, so its own rotation
    // is 30 - 90 = -60.
    EXPECT_EQ(copy.Rotation().z, -60);
    EXPECT_EQ(copy.Find("Label").Text(), "AKs");
}

}  // namespace
