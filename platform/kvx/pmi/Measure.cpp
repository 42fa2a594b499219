/*
 * Turns measures and their tolerances into nested JSON objects. Each ToJson handles one level, and
 * optional enumerators and empty modifier lists become null, which the object leaves out.
 */
#include "kvx/pmi/Measure.h"

#include "kvx/pmi/EnumNames.h"

namespace PMI3DAExtensionData {

using KVX::Json;

Json Measure::ToJson() const { return Json::Object({{"value", value_}, {"unit", NameOf(unit_)}, {"format", format_}}); }

Json LimitsAndFits::ToJson() const {
    return Json::Object({{"formVariance", formVariance_}, {"grade", grade_}, {"zoneVariance", NameOf(zoneVariance_)}});
}

Json PlusMinusTolerance::ToJson() const {
    return Json::Object(
        {{"lowerBound", lowerBound_}, {"upperBound", upperBound_}, {"toleranceClass", toleranceClass_}});
}

// Some keys differ from the fields: the value itself is "nominal", the first kind of modifier is
// "role", and the second kind is "modifiers".
Json MeasureWithTolerance::ToJson() const {
    return Json::Object({
        {"nominal", value_},
        {"tolerance", tolerance_},
        {"lowerLimit", lowerLimit_},
        {"upperLimit", upperLimit_},
        {"qualifier", NameOf(qualifier_)},
        {"role", NameOf(modifierType1_)},
        {"modifiers", NamesOf(modifiersType2_)},
    });
}

}  // namespace PMI3DAExtensionData
