#include "producer/core/Units.h"

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxUnitManager.h"
#include "producer/core/Mapping.h"

namespace {

using Unit = KVX::UnitTypeEnum;
using HostType = RDxUnitSimple::EType;

constexpr Mapping<double, Unit> kMetricUnitsByFactor[] = {
    {1.0, Unit::kMetre},
    {0.01, Unit::kCentimetre},
    {0.001, Unit::kMillimetre},
};

constexpr Mapping<HostType, Unit> kOtherLengthUnits[] = {
    {HostType::kMicron, Unit::kMicron},
    {HostType::kInch, Unit::kInch},
    {HostType::kFoot, Unit::kFoot},
};

constexpr Mapping<HostType, Unit> kAngleUnits[] = {
    {HostType::kRadian, Unit::kRadian},
    {HostType::kDegree, Unit::kDegree},
};

constexpr Mapping<DUxLengthUnit, Unit> kDimensionStyleUnits[] = {
    {DUxLengthUnit::kMillimetre, Unit::kMillimetre},
    {DUxLengthUnit::kCentimetre, Unit::kCentimetre},
    {DUxLengthUnit::kMetre, Unit::kMetre},
    {DUxLengthUnit::kInch, Unit::kInch},
    {DUxLengthUnit::kFoot, Unit::kFoot},
    {DUxLengthUnit::kYard, Unit::kYard},
    {DUxLengthUnit::kMile, Unit::kMile},
    {DUxLengthUnit::kMicron, Unit::kMicron},
};

const RDxUnitSystem& UnitsOf(const FWxSceneDoc& document) {
    return document.GetUnitManager()->System().CurrentUnitSystem();
}

}  // namespace

void GetDocumentLengthUnit(const FWxSceneDoc* document, KVX::UnitTypeEnum& unit) {
    if (document == nullptr) return;
    const auto length = UnitsOf(*document).Length();
    if (!length) return;

    if (length->GetType() == HostType::kMetre) {
        unit = Map(kMetricUnitsByFactor, length->GetFactor(RDxUnitContext(document->GetUnitManager()))).value_or(unit);
    } else {
        unit = Map(kOtherLengthUnits, length->GetType()).value_or(Unit::kNone);
    }
}

void GetDocumentAngleUnit(const FWxSceneDoc* document, KVX::UnitTypeEnum& unit) {
    if (document == nullptr) return;
    if (const auto angle = UnitsOf(*document).Angle()) unit = Map(kAngleUnits, angle->GetType()).value_or(Unit::kNone);
}

KVX::UnitTypeEnum DocumentLengthUnit(const FWxSceneDoc* document) {
    Unit unit = Unit::kNone;
    GetDocumentLengthUnit(document, unit);
    return unit;
}

KVX::UnitTypeEnum DocumentAngleUnit(const FWxSceneDoc* document) {
    Unit unit = Unit::kNone;
    GetDocumentAngleUnit(document, unit);
    return unit;
}

KVX::UnitTypeEnum MapHostUnitToKVXUnit(DUxLengthUnit hostUnit) {
    return Map(kDimensionStyleUnits, hostUnit).value_or(Unit::kCentimetre);
}
