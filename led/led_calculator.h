// SPDX-License-Identifier: GPL-3.0-or-later
// The LED series-resistor computation: validation, resistance and power,
// E12 rounding, power classes and tolerance ranges, all as display texts.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <variant>

namespace ohmrix {

struct LedCalculatorInput {
    std::string supplyVoltageText;  // volts, as typed
    std::string ledVoltageText;     // volts, as typed
    std::string ledCurrentText;     // milliamperes, as typed
    bool toleranceWanted = false;
    int toleranceIndex = -1;  // item index of the tolerance list, -1 for none
};

// The input that receives the keyboard focus after an input error.
enum class LedInputField { None, SupplyVoltage, LedVoltage, LedCurrent, ToleranceList };

struct LedInputError {
    std::string message;
    LedInputField focus = LedInputField::None;
};

// Load of a power against the quarter-watt rating.
enum class PowerLoadClass : int { Normal = 0, Marginal = 1, Overloaded = 2 };

struct LedStage1 {
    double resistance = 0;  // ohms
    double power = 0;       // watts
    std::string resistanceText;
    std::string powerText;
    PowerLoadClass powerClass = PowerLoadClass::Normal;
};

struct LedStage2 {
    double recommendedResistance = 0;  // ohms, an E12 value
    double current = 0;                // amperes
    double power = 0;                  // watts
    std::string recommendedResistanceText;
    std::string currentText;
    std::string powerText;
    PowerLoadClass powerClass = PowerLoadClass::Normal;
};

struct ToleranceRanges {
    double lowestResistance = 0, highestResistance = 0;  // ohms
    double lowestCurrent = 0, highestCurrent = 0;        // amperes
    double lowestPower = 0, highestPower = 0;            // watts
    std::string resistanceRange;                         // "(509,1 Ohm..616,0 Ohm)"
    std::string currentRange;
    std::string powerRange;
    PowerLoadClass powerClass = PowerLoadClass::Normal;
};

// The stages in the order they are produced. When arithmetic fails on the way (an
// ArithmeticError), the stages produced before stay set and error holds the failure.
struct LedCalculatorResult {
    std::optional<LedStage1> stage1;
    std::optional<LedStage2> stage2;
    std::optional<ToleranceRanges> stage3;  // only when tolerance is wanted
    std::exception_ptr error;
};

// Validates and computes; never throws. separator is the locale's decimal separator. A
// tolerance index outside 0 to 7 counts as no usable choice when a tolerance is wanted.
std::variant<LedInputError, LedCalculatorResult> ComputeLedResistor(const LedCalculatorInput& input,
                                                                    char separator);

// Next E12 value (IEC 60063) not below resistance (ohms, > 0); throws IntegerOverflowError
// above 8.2e8.
double RoundUpToE12(double resistance);

// Class of a power in watts, or of the range power..upperPower; upperPower -1 means a single value.
PowerLoadClass ClassifyPowerLoad(double power, double upperPower);

// Ranges of resistance (ohms), current (amperes) and power (watts) over the tolerance of list
// item toleranceIndex (0 to 7, else std::out_of_range), for R12 in ohms and voltages in volts;
// throws FloatOverflowError when a bound exceeds the range of a double.
ToleranceRanges ComputeToleranceRanges(double recommendedResistance, double ledVoltage,
                                       double supplyVoltage, int toleranceIndex, char separator);

}  // namespace ohmrix
