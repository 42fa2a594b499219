/*
 * Derives an occurrence's short name, placement and bounding box. Bounds recurse: an assembly's
 * box is the union of its occurrences' boxes, each already moved into that assembly's space, until
 * a component that is no assembly is measured directly.
 */
#include "host/assembly/RDxComponentInstance.h"

#include "host/assembly/RDxAssembly.h"
#include "host/scene/SMxSceneNode.h"
#include "host/scene/UCxCGUtil.h"
#include "host/store/RSeMetaType.h"

namespace {

OxGeBoundBox3d BoundsOf(RSeRef<RDxComponent> component) {
    const auto assembly = RSeNarrow<RDxAssembly>(component);
    if (!assembly) return UCxCGUtil::Get().GetPartBoundingBox(component);
    OxGeBoundBox3d bounds;
    for (const auto& instance : assembly->GetInstances()) {
        // Suppressed and excluded occurrences must not enlarge the box; if none remain, it stays
        // as constructed.
        if (!instance->IsSuppressed() && !instance->IsExcluded()) bounds.extend(instance->GetBounds());
    }
    return bounds;
}

}  // namespace

std::wstring_view RDxComponentInstance::GetName(bool withoutNumber) const {
    const std::wstring_view name = GetName();
    // Cuts at the last colon, so "A:1:2" gives "A:1"; without a colon rfind returns npos and the
    // whole name stays.
    return withoutNumber ? name.substr(0, name.rfind(L':')) : name;
}

OxGeMatrix3d RDxComponentInstance::GetTransform() const {
    if (owner_ == nullptr) return OxGeMatrix3d::kIdentity;
    OxGeMatrix3d transform = graphics_->GetTransform();
    owner_->GetData()->GetOverrideTransform({}, GetId(), owner_->GetActivePRId(), transform);
    return transform;
}

OxGeBoundBox3d RDxComponentInstance::GetBounds() const { return BoundsOf(GetComponent()).transformBy(GetTransform()); }
