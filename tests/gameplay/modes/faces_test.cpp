/*
 * Checks how faces are dealt to tiles and which faces a stage may draw from, given the newest
 * unlocked face and the size of the library. The pools read the current user, so each test of them
 * sets the user's fields first.
 */
#include "gameplay/modes/shared/faces.h"

#include "data/user/user.h"
#include "support/services_test.h"

namespace kio {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class FacesTest : public ServicesTest {};

TEST_F(FacesTest, MatchesTakeThePoolInTurnFromItsSecondFace) {
    // Six tiles in threes are two matches, which take 5 and 6; the leading 0 would come last.
    EXPECT_THAT(Faces::Deal({0, 5, 6, 7}, 6, 3), UnorderedElementsAre(5, 5, 5, 6, 6, 6));
    // Three pairs outrun a pool of two, so it wraps: 9, 4, then 9 again.
    EXPECT_THAT(Faces::Deal({4, 9}, 6, 2), UnorderedElementsAre(9, 9, 4, 4, 9, 9));
}

TEST_F(FacesTest, PoolsKeepToWhatIsUnlockedAndAreNeverEmpty) {
    User::cur().lastUnlockedTile = 16;
    EXPECT_THAT(Faces::FirstStagePool(20, 43), UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // Twenty are asked for, but only 0 to 15 are open; 16 itself waits until it is on show.
    EXPECT_THAT(Faces::LaterStagePool(20, 43), AllOf(SizeIs(16), Each(Lt(16))));
    EXPECT_THAT(Faces::LaterStagePool(20, 3), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(Faces::LaterStagePool(-1, 43), SizeIs(1));
}

TEST_F(FacesTest, TheNewestFacesLeadWhileTheyAreOnShow) {
    User::cur().lastUnlockedTile = 16;
    User::cur().lastUnlockedTileShowUntil = User::cur().level();
    const auto early = AllOf(Ge(1), Lt(8));
    // The deal starts from the second face, so 0 in front makes 15 and 16 the first to be dealt.
    EXPECT_THAT(Faces::FirstStagePool(5, 43), ElementsAre(0, 15, 16, early, early));
    EXPECT_THAT(Faces::LaterStagePool(3, 43), ElementsAre(15, 16, Lt(14)));
    EXPECT_THAT(Faces::LaterStagePool(40, 43), SizeIs(16));
}

TEST_F(FacesTest, ASavedNewestFacePastTheLibraryStaysInsideIt) {
    User::cur().lastUnlockedTile = 1000;
    User::cur().lastUnlockedTileShowUntil = User::cur().level();
    EXPECT_THAT(Faces::FirstStagePool(5, 43), Each(Lt(43)));
    EXPECT_THAT(Faces::LaterStagePool(40, 43), AllOf(SizeIs(40), Each(Lt(43))));
    // Ends the show, so that the ordinary path is held to the library's 43 faces too.
    User::cur().lastUnlockedTileShowUntil = 0;
    EXPECT_THAT(Faces::LaterStagePool(40, 43), AllOf(SizeIs(40), Each(Lt(43))));
}

}  // namespace
}  // namespace kio
