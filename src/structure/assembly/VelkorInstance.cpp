/*
 * Computes the change key of an instance from the values that the walk has set, so the setters
 * must have run before it is asked for.
 */
#include "structure/assembly/VelkorInstance.h"

#include "producer/core/ChangeKeyUtil.h"

namespace KVX {

IsValueSpecifiedEnum VelkorInstance::VersionPersistentId(UTF8String& id) const {
    // When the version id is empty, `id` is left untouched.
    return versionId_.IsEmpty() ? kNotSpecified : Specify(id, versionId_);
}

IsValueSpecifiedEnum VelkorInstance::ChangeKey(SnapshotVersionEnum version, UTF8String& key) {
    const bool hasKey = version != SnapshotVersionEnum::kVersion1;
    if (hasKey) {
        constexpr int kChildCount = 1;
        ChangeKeyUtil::AppendTransformKey(this, key, version);
        ChangeKeyUtil::AppendUTF16(key, Label());
        ChangeKeyUtil::AppendUnitKey(this, key, version);
        // The count precedes the child's id, as in an assembly's key; an instance refers to
        // exactly one component.
        ChangeKeyUtil::AppendULong(key, kChildCount);
        ChangeKeyUtil::AppendText(key, childId_.Id());
        ChangeKeyUtil::AppendBool(key, IsVisible());
        ChangeKeyUtil::AppendBool(key, IsNetVisible());
        ChangeKeyUtil::AppendSortedIds(key, appearance_.styles);
        ChangeKeyUtil::AppendSortedIds(key, appearance_.netStyles);
    }
    ChangeKeyUtil::Seal(this, key, version);
    return SpecifiedIf(hasKey);
}

}  // namespace KVX
