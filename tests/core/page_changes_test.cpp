// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_changes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/page_events.h"

namespace ohmrix {
namespace {

// Front ends find a control by its name, so each name is a design name of its own.
TEST(PageChangesTest, EveryControlHasItsOwnDesignName) {
    // The set holds views, not copies, so the text behind each name has to stay alive until the
    // loop ends.
    std::set<std::string_view> names;
    for (int index = 0; index < kControlCount; ++index) {
        const std::string_view name = ControlName(static_cast<Control>(index));
        SCOPED_TRACE(index);
        // Checked on its own because the character search below also gives npos for an empty name.
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
                  std::string_view::npos);
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    // Spot checks at both ends and across the pages.
    EXPECT_EQ(ControlName(Control::SupplyVoltageBox), "CB1");
    EXPECT_EQ(ControlName(Control::CalculatorRing5), "RingImage5");
    EXPECT_EQ(ControlName(Control::DecodedValue), "Label33");
    EXPECT_EQ(ControlName(Control::ResistanceEdit), "Edit1");
    EXPECT_EQ(ControlName(Control::EncoderRing5), "Image16");
}

TEST(PageChangesTest, AValueOutsideTheEnumerationHasNoName) {
    // The nearest values on either side of the valid range, 0 to kControlCount - 1.
    EXPECT_EQ(ControlName(static_cast<Control>(-1)), "");
    EXPECT_EQ(ControlName(static_cast<Control>(kControlCount)), "");
}

TEST(PageChangesTest, ADesignNameFindsItsControl) {
    for (int index = 0; index < kControlCount; ++index) {
        const auto control = static_cast<Control>(index);
        // The round trip also fails if two controls share a name, since a name can lead back to
        // only one of them.
        EXPECT_EQ(ControlNamed(ControlName(control)), control) << ControlName(control);
    }
    // Near misses show that the whole name must match, case included: CB is just the start of CB1.
    // The empty text is what ControlName gives outside the enumeration, so it must not lead to a
    // control.
    for (const std::string_view name : {"", "Button4", "button1", "Button1 ", "CB"}) {
        EXPECT_EQ(ControlNamed(name), std::nullopt) << name;
    }
}

// Enter presses a button whose click the page handles, on its own page.
TEST(PageEventsTest, EachPageHasItsComputeButtonAsDefault) {
    const std::pair<Page, std::string_view> defaults[] = {
        {Page::Calculator, "Button1"}, {Page::Decoder, "Button2"}, {Page::Encoder, "Button3"}};
    for (const auto& [page, name] : defaults) {
        const Control button = DefaultButton(page);
        EXPECT_EQ(ControlName(button), name);
        const auto event = HandledEventOf(button);
        // Stops the test here if the button has no event, because the next lines read through the
        // result.
        ASSERT_TRUE(event) << name;
        EXPECT_EQ(event->trigger, Trigger::Click);
        EXPECT_EQ(event->page, page);
    }
}

TEST(PageEventsTest, EachHandledControlHasOneEvent) {
    std::set<Control> controls;
    for (const HandledEvent& event : kHandledEvents) {
        // The insertion fails for a control listed twice, whose second entry a lookup by control
        // could not tell from the first.
        EXPECT_TRUE(controls.insert(event.control).second) << ControlName(event.control);
        EXPECT_EQ(HandledEventOf(event.control)->trigger, event.trigger);
    }
    // Without this check, a lookup that finds an event for every control would pass too.
    EXPECT_FALSE(HandledEventOf(Control::ResistanceResult));
}

}  // namespace
}  // namespace ohmrix
