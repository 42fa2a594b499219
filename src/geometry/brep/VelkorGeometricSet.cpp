/*
 * Answers queries about a group of B-reps from the content that the set was constructed with.
 */
#include "geometry/brep/VelkorGeometricSet.h"

#include "producer/core/ChangeKeyUtil.h"
#include "producer/core/Lookup.h"

// The key takes in the children, visibility and styles, but no units or version id are appended
// here. Child ids go in sorted, so their order in the content makes no difference to that part.
// Unlike the key of a single B-rep, this one is reported as specified in the first version too.
KVX::IsValueSpecifiedEnum VelkorGeometricSet::ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) {
    ChangeKeyUtil::AppendGeometryKey(this, key, version);
    ChangeKeyUtil::AppendULong(key, ChildCount());
    ChangeKeyUtil::AppendSortedChildIds(key, this);
    ChangeKeyUtil::AppendBool(key, IsVisible());
    ChangeKeyUtil::AppendIdSet(key, Styles());
    ChangeKeyUtil::Seal(this, key, version);
    return KVX::kSpecified;
}

KVX::IsValueSpecifiedEnum VelkorGeometricSet::VersionPersistentId(KVX::UTF8String& id) const {
    // The output is overwritten even when the stored id is empty, in which case the answer is "not
    // specified".
    id = content_.versionPersistentId;
    return KVX::SpecifiedIf(!id.IsEmpty());
}

KVX::GeometricSetChildId VelkorGeometricSet::ChildId(std::size_t index) const {
    return CheckedAt(content_.children, index);
}

KVX::IsValueSpecifiedEnum VelkorGeometricSet::LengthUnit(KVX::UnitTypeEnum& unit) const {
    return KVX::SpecifyUnit(unit, content_.lengthUnit);
}

KVX::IsValueSpecifiedEnum VelkorGeometricSet::DisplayAngleUnit(KVX::UnitTypeEnum& unit) const {
    return KVX::SpecifyUnit(unit, content_.displayAngleUnit);
}

KVX::IsValueSpecifiedEnum VelkorGeometricSet::DisplayLengthUnit(KVX::UnitTypeEnum& unit) const {
    return KVX::SpecifyUnit(unit, content_.displayLengthUnit);
}
