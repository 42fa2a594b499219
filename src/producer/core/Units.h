#pragma once

#include "host/annotation/DUxUnitUtil.h"
#include "kvx/api/UnitTypeEnum.h"

class FWxSceneDoc;

/// The units of the host's model, and so of all geometry that is delivered.
inline constexpr KVX::UnitTypeEnum kModelLengthUnit = KVX::UnitTypeEnum::kCentimetre;
inline constexpr KVX::UnitTypeEnum kModelAngleUnit = KVX::UnitTypeEnum::kRadian;

/// The unit in which a document shows lengths; `kNone` for a kind of unit that has no code. `unit` stays as it is
/// without a document or a unit, and for a multiple of the metre other than the centimetre and the millimetre.
void GetDocumentLengthUnit(const FWxSceneDoc* document, KVX::UnitTypeEnum& unit);

/// The same for angles.
void GetDocumentAngleUnit(const FWxSceneDoc* document, KVX::UnitTypeEnum& unit);

/// The two as values, `kNone` where the document gives no unit.
KVX::UnitTypeEnum DocumentLengthUnit(const FWxSceneDoc* document);
KVX::UnitTypeEnum DocumentAngleUnit(const FWxSceneDoc* document);

/// The code of a dimension style's length unit; the centimetre for an unknown one.
KVX::UnitTypeEnum MapHostUnitToKVXUnit(DUxLengthUnit hostUnit);
