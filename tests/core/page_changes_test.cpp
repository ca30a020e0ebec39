// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_changes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/arithmetic_error.h"

namespace ohmrix {
namespace {

// Front ends find a control by its name, so each name is a design name of its own.
TEST(PageChangesTest, EveryControlHasItsOwnDesignName) {
    std::set<std::string_view> names;
    for (int index = 0; index < kControlCount; ++index) {
        const std::string_view name = ControlName(static_cast<Control>(index));
        SCOPED_TRACE(index);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
                  std::string_view::npos);
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    // Spot checks at both ends and across the pages.
    EXPECT_EQ(ControlName(Control::CB1), "CB1");
    EXPECT_EQ(ControlName(Control::RingImage5), "RingImage5");
    EXPECT_EQ(ControlName(Control::Label33), "Label33");
    EXPECT_EQ(ControlName(Control::Edit1), "Edit1");
    EXPECT_EQ(ControlName(Control::Image16), "Image16");
}

TEST(PageChangesTest, AValueOutsideTheEnumerationHasNoName) {
    EXPECT_EQ(ControlName(static_cast<Control>(-1)), "");
    EXPECT_EQ(ControlName(static_cast<Control>(kControlCount)), "");
}

TEST(PageChangesTest, AnArithmeticFailureIsACalculationError) {
    EXPECT_EQ(ArithmeticErrorMessage(FloatOverflowError()), "Rechenfehler: Gleitkommaüberlauf");
    EXPECT_EQ(ArithmeticErrorMessage(IntegerOverflowError()), "Rechenfehler: Ganzzahlüberlauf");
}

}  // namespace
}  // namespace ohmrix
