#include <gtest/gtest.h>

#include "game/stages/player_data.h"

TEST(PlayerDataJson, EmptyTextIsNewSave) {
    std::string error;
    auto d = player_data_json::Read("  \n", error);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->gameCurrency, 0);
}
