// The run report: named fields in the order first set, counters, and writers
// that fill their fields when the report is taken and go when removed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/run_report.h"

namespace {

class RunReportTest : public ::testing::Test {
protected:
    void SetUp() override { sky::RunReport::Clear(); }
    void TearDown() override { sky::RunReport::Clear(); }
};

TEST_F(RunReportTest, FieldsKeepTheirFirstPlaceAndCountersAddUp) {
    sky::RunReport::Set("boss", {{"name", "B"}});
    sky::RunReport::Set("summaryShown", false);
    sky::RunReport::Count("trial", "strikes");
    sky::RunReport::Count("trial", "strikes", 2);
    sky::RunReport::Count("trial", "blocks", 0.5);
    sky::RunReport::Set("boss", {{"name", "C"}});  // replaced in place
    const auto fields = sky::RunReport::Fields();
    std::vector<std::string> order;
    for (auto it = fields.begin(); it != fields.end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order, (std::vector<std::string>{"boss", "summaryShown", "trial"}));
    EXPECT_EQ(fields["boss"]["name"], "C");
    EXPECT_EQ(fields["trial"]["strikes"], 3);
    EXPECT_TRUE(fields["trial"]["strikes"].is_number_integer()) << "whole counts stay whole";
    EXPECT_DOUBLE_EQ(fields["trial"]["blocks"].get<double>(), 0.5);
    sky::RunReport::Set("trial", 7);
    sky::RunReport::Count("trial", "strikes");  // a plain value gives way to counters
    EXPECT_EQ(sky::RunReport::Fields()["trial"]["strikes"], 1);
    sky::RunReport::Remove("boss");
    EXPECT_FALSE(sky::RunReport::Fields().contains("boss"));
}

TEST_F(RunReportTest, WritersRunWhenTheReportIsTakenUntilRemoved) {
    int alive = 3;
    int id = sky::RunReport::AddWriter([&] { sky::RunReport::Set("enemiesAlive", alive); });
    sky::RunReport::AddWriter([] { throw std::runtime_error("broken"); });  // logged, the rest still written
    EXPECT_EQ(sky::RunReport::Fields()["enemiesAlive"], 3);
    alive = 1;
    EXPECT_EQ(sky::RunReport::Fields()["enemiesAlive"], 1) << "written as it stands when taken";
    sky::RunReport::RemoveWriter(id);
    alive = 0;
    EXPECT_EQ(sky::RunReport::Fields()["enemiesAlive"], 1) << "a removed writer writes no more";
}

}  // namespace
