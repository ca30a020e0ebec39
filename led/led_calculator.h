// SPDX-License-Identifier: GPL-3.0-or-later
// The LED series-resistor computation: validation, resistance and power,
// E12 rounding, power classes and tolerance ranges, all as display texts.
#pragma once

#include <optional>
#include <string>

#include "core/outcome.h"
#include "core/power_load_class.h"

namespace ohmrix {

struct LedCalculatorInput {
    std::string supplyVoltageText;  // volts, as typed
    std::string ledVoltageText;     // volts, as typed
    std::string ledCurrentText;     // milliamperes, as typed
    bool toleranceWanted = false;
    int toleranceIndex = -1;  // item index of the tolerance list, -1 for none
};

// The inputs a refusal names.
enum class LedInputField {
    SupplyVoltage,
    LedVoltage,
    LedCurrent,
    ToleranceList,
    Voltages,   // supply and LED voltage together
    AllValues,  // the two voltages and the current together
};

using LedRefusal = InputRefusal<LedInputField>;

// The resistance the LED needs, and the power it takes.
struct LedResistance {
    double resistance = 0;  // ohms
    double power = 0;       // watts
    std::string resistanceText;
    std::string powerText;
    PowerLoadClass powerClass = PowerLoadClass::Normal;
};

// The next E12 value, with the current and the power at it.
struct E12Recommendation {
    double recommendedResistance = 0;  // ohms, an E12 value
    double current = 0;                // amperes
    double power = 0;                  // watts
    std::string recommendedResistanceText;
    std::string currentText;
    std::string powerText;
    PowerLoadClass powerClass = PowerLoadClass::Normal;
};

// The ranges of the E12 value over a resistor's tolerance.
struct ToleranceRanges {
    double lowestResistance = 0, highestResistance = 0;  // ohms
    double lowestCurrent = 0, highestCurrent = 0;        // amperes
    double lowestPower = 0, highestPower = 0;            // watts
    std::string resistanceRange;                         // "(509,1 Ohm..616,0 Ohm)"
    std::string currentRange;
    std::string powerRange;
    PowerLoadClass powerClass = PowerLoadClass::Normal;
};

// The stages in the order they are produced. Each number is the double nearest to the exact
// value that the texts and classes come from.
struct LedCalculatorResult {
    std::optional<LedResistance> resistance;
    std::optional<E12Recommendation> e12;
    std::optional<ToleranceRanges> ranges;  // only when tolerance is wanted
};

using LedOutcome = Outcome<LedCalculatorResult, LedInputField>;

// Validates, then computes the stages. Refuses the first input that fails its check, with
// nothing computed; these checks run in a fixed order: tolerance choice (only when a tolerance
// is wanted; an index outside 0 to 7 is no usable choice), the three texts, the voltages
// together, the current, the quotient. Fails with an arithmetic failure when a typed number, a
// difference, product or quotient leaves the range of a double, or the E12 decade overflows;
// the stages finished before it are the outcome's value then.
// Every shown number and every decision (the E12 value, the power classes) comes from the exact
// decimal values of the three typed numbers, rounded once at the shown digit; the refusals and
// overflows are decided on doubles. separator is the locale's decimal separator.
LedOutcome ComputeLedResistor(const LedCalculatorInput& input, char separator);

// Ranges of resistance (ohms), current (amperes) and power (watts) over the tolerance of list
// item toleranceIndex (0 to 7, else std::out_of_range), for the E12 value in ohms and voltages in
// volts, each taken as its shortest decimal; throws FloatOverflowError when a bound computed in
// doubles exceeds their range.
ToleranceRanges ComputeToleranceRanges(double recommendedResistance, double ledVoltage,
                                       double supplyVoltage, int toleranceIndex, char separator);

}  // namespace ohmrix
