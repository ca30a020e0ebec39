// SPDX-License-Identifier: GPL-3.0-or-later
// A click's PageChanges as one map from control and kind to the new state, so that a test
// states everything a click changes in one readable table and sees anything more it changes.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/page_changes.h"

namespace ohmrix {

// "Label2.text" -> "500,0 Ohm", "Label4.class" -> "Marginal", "RingImage1.ring" -> "105",
// "CB4.enabled" -> "1", "Label19.visible" -> "0", "message" -> its text, "focus" -> the name
// of the control that takes it. A control named twice for the same kind is a failure of the
// click: a front end could carry out either.
using ChangeMap = std::map<std::string, std::string>;

inline ChangeMap ChangesByControl(const PageChanges& changes) {
    ChangeMap map;
    const auto add = [&map](Control control, const char* kind, const std::string& value) {
        const std::string key = std::string(ControlName(control)) + "." + kind;
        EXPECT_TRUE(map.emplace(key, value).second) << key << " changes twice";
    };
    for (const TextChange& change : changes.texts) {
        add(change.label, "text", change.text);
    }
    for (const PowerClassChange& change : changes.powerClasses) {
        const char* names[] = {"Normal", "Marginal", "Overloaded"};
        add(change.label, "class", names[static_cast<int>(change.powerClass)]);
    }
    for (const RingChange& change : changes.rings) {
        add(change.image, "ring", std::to_string(change.bitmap));
    }
    for (const EnabledChange& change : changes.enabled) {
        add(change.control, "enabled", change.enabled ? "1" : "0");
    }
    for (const VisibleChange& change : changes.visible) {
        add(change.control, "visible", change.visible ? "1" : "0");
    }
    if (changes.message) {
        map["message"] = changes.message->text;
        if (changes.message->focus) {
            map["focus"] = std::string(ControlName(*changes.message->focus));
        }
    }
    return map;
}

}  // namespace ohmrix
