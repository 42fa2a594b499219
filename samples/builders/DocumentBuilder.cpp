/*
 * Replaces the length or angle unit of the document's current unit system with a new unit made in
 * the document's database.
 */
#include "builders/DocumentBuilder.h"

#include "host/document/RDxUnitManager.h"

namespace samples {

void DocumentBuilder::SetLengthUnit(RDxUnitSimple::EType type, double factor) const {
    const auto unit = document_->GetRSeDb().New<RDxUnitSimple>(type, factor);
    document_->GetUnitManager()->System().CurrentUnitSystem().SetLength(unit);
}

void DocumentBuilder::SetAngleUnit(RDxUnitSimple::EType type) const {
    // No factor is passed, so RDxUnitSimple's own default applies.
    document_->GetUnitManager()->System().CurrentUnitSystem().SetAngle(document_->GetRSeDb().New<RDxUnitSimple>(type));
}

}  // namespace samples
