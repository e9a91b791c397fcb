/*
 * Checks parseSolution: each step's action, direction, count, line and column, and the original
 * text of the step. It also checks the default seed, that each kind of bad text yields exactly one
 * error at the right place, and how formatSolutionError prints an error with and without a place.
 * describe flattens a step into one string so whole step lists compare in a single EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/level/direction.h"
#include "game/solution/solution_text.h"
#include "tests/support/param_name.h"

namespace zx {
namespace {

// A step as "action direction count line:column", for comparing whole solutions at once.
std::string describe(const SolutionStep& s)
{
    // The step's action is cast to int and used as an index here, so these names must follow the
    // order of the action enum's values.
    static const char* const actions[] = {"walk", "face", "grab", "drop", "wait", "stand"};
    return std::string(actions[static_cast<int>(s.action)]) + " " + std::to_string(s.direction) + " " +
           std::to_string(s.count) + " " + std::to_string(s.at.line) + ":" + std::to_string(s.at.column);
}

std::vector<std::string> describeAll(const Solution& s)
{
    std::vector<std::string> out;
    for (const SolutionStep& step : s.steps) out.push_back(describe(step));
    return out;
}

TEST(SolutionText, ReadsEveryStepWithItsPlace)
{
    const SolutionParse p = parseSolution("; Level 1\n"
                                          "seed 77\n"
                                          "R3 D face L  drop ; a comment: R9 is not read\n"
                                          "\tgrab U wait 20 stand L255\n");
    ASSERT_TRUE(p.errors.empty()) << p.errors.front().message;
    EXPECT_EQ(p.solution.seed, 77u);
    // Traced from the text: a bare direction walks one field; directions come out as D 0, L 1, U
    // 2, R 3; steps without a direction show 0 and a count of 1; the tab counts as one column, so
    // grab sits at 4:2.
    const std::vector<std::string> expected{
        "walk 3 3 3:1", "walk 0 1 3:4",  "face 1 1 3:6",   "drop 0 1 3:14",
        "grab 2 1 4:2", "wait 0 20 4:9", "stand 0 1 4:17", "walk 1 255 4:23",
    };
    EXPECT_EQ(describeAll(p.solution), expected);
    // The stored text covers the action and its argument, not the surrounding spaces or comment.
    EXPECT_EQ(p.solution.steps[2].text, "face L");
    EXPECT_EQ(p.solution.steps[5].text, "wait 20");
}

TEST(SolutionText, SeedDefaultsToOne)
{
    // With no seed line the seed is 1, and a lone step needs no separator.
    const SolutionParse p = parseSolution("U2");
    ASSERT_TRUE(p.errors.empty());
    EXPECT_EQ(p.solution.seed, 1u);
    ASSERT_EQ(p.solution.steps.size(), 1u);
    EXPECT_EQ(p.solution.steps[0].direction, DirUp);
}

struct BadText {
    const char* text;
    int line;
    int column;
    const char* message;
};

class SolutionTextErrors : public ::testing::TestWithParam<BadText> {};

TEST_P(SolutionTextErrors, NameTheLineAndColumn)
{
    const BadText& c = GetParam();
    const SolutionParse p = parseSolution(c.text);
    ASSERT_EQ(p.errors.size(), 1u) << c.text;
    EXPECT_EQ(p.errors[0].at.line, c.line) << c.text;
    EXPECT_EQ(p.errors[0].at.column, c.column) << c.text;
    EXPECT_NE(p.errors[0].message.find(c.message), std::string::npos) << p.errors[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolutionTextErrors,
    ::testing::Values(BadText{"R2 jump", 1, 4, "unknown word jump"}, BadText{"R0", 1, 1, "from 1 to 255"},
                      BadText{"\nL256", 2, 1, "from 1 to 255"}, BadText{"R2x", 1, 1, "from 1 to 255"},
                      BadText{"face X", 1, 6, "face needs a direction"},
                      BadText{"grab", 1, 1, "grab needs a direction"}, BadText{"wait 0", 1, 6, "from 1 to 20000"},
                      BadText{"wait 20001", 1, 6, "from 1 to 20000"}, BadText{"seed -1", 1, 6, "seed needs a number"},
                      BadText{"seed 1\nseed 2", 2, 1, "given twice"}),
    [](const ::testing::TestParamInfo<BadText>& p) { return test::paramName(p.param.text); });

TEST(SolutionText, FormatsErrorsWithOrWithoutAPlace)
{
    // An empty place omits the line and column entirely rather than printing zeros.
    EXPECT_EQ(formatSolutionError("L.txt", {{3, 7}, "bad"}), "L.txt:3:7: bad");
    EXPECT_EQ(formatSolutionError("L.txt", {{}, "bad"}), "L.txt: bad");
}

} // namespace
} // namespace zx
