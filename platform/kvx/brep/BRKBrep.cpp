/*
 * Holds the parts of the B-rep that answer with units or optional maps, and those that need `BODY`
 * to be a complete type.
 */
#include "kvx/brep/BRKBrep.h"

#include "host/kernel/BODY.h"

namespace KVX {

BRKBrep::BRKBrep(UTF8String id, UTF16String label, BODY* body, ProducerGeometryTypeEnum type)
    : id_(std::move(id)), label_(std::move(label)), body_(body), type_(type) {}

// Here rather than in the header, because destroying `ownBody_` needs the full definition of
// `BODY`.
BRKBrep::~BRKBrep() = default;

IsValueSpecifiedEnum BRKBrep::LengthUnit(UnitTypeEnum& unit) const {
    return SpecifyUnit(unit, UnitTypeEnum::kCentimetre);
}

IsValueSpecifiedEnum BRKBrep::DisplayAngleUnit(UnitTypeEnum& unit) const {
    return SpecifyUnit(unit, displayAngleUnit_);
}

IsValueSpecifiedEnum BRKBrep::DisplayLengthUnit(UnitTypeEnum& unit) const {
    return SpecifyUnit(unit, displayLengthUnit_);
}

// Null stands for an empty map; any other pointer leads into this object and lasts no longer than
// it does.
const SubEntityToStylesMap* BRKBrep::StylesMap() const { return stylesMap_.IsEmpty() ? nullptr : &stylesMap_; }

const EditableDataIdToPersistentIdMap* BRKBrep::PersistentIDsMap() const {
    return persistentIdsMap_.IsEmpty() ? nullptr : &persistentIdsMap_;
}

// Frees a body owned before and leaves `body_` alone, so the argument should be the body that the
// constructor got.
void BRKBrep::KeepAlive(std::unique_ptr<BODY> body) { ownBody_ = std::move(body); }

}  // namespace KVX
