// The main road, by taps alone.
#include "play/runs/newcomer_run.h"

namespace {

TEST_F(NewcomerRun, GoesFromAnEmptyFolderToTheYellowBelt) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheYellowBelt());
  ExpectInStepWithServer();
  Fight("normal_yellow_1");
  Fighter().UntilBoutBegins();
}

/// The same over each socket transport.
class NewcomerRunOverSockets : public NewcomerRun, public testing::WithParamInterface<const char*> {};

TEST_P(NewcomerRunOverSockets, GoesFromAnEmptyFolderToTheYellowBelt) {
  UseTransport(GetParam());
  ASSERT_NO_FATAL_FAILURE(PlayToTheYellowBelt());
  // Nothing went over REST.
  EXPECT_THAT(game->Network().Urls(), testing::IsEmpty());
  ExpectInStepWithServer();
}

INSTANTIATE_TEST_SUITE_P(, NewcomerRunOverSockets, testing::Values("socketOld", "socket"));

}  // namespace
