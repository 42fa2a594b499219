#include "host/scene/UCxCGUtil.h"

#include "host/document/RDxBody.h"
#include "host/document/RDxFragment.h"
#include "host/kernel/mix.h"
#include "host/store/RSeProcess.h"

const UCxCGUtil& UCxCGUtil::Get() { return RSeProcess::Current().State<UCxCGUtil>(); }

OxGeBoundBox3d UCxCGUtil::GetPartBoundingBox(RSeRef<RDxPart> part) const {
    OxGeBoundBox3d box;
    for (const RSeRef<RDxBody>& body : part->GetFragment()->GetNodes<RDxBody>()) {
        if (body->IsExcluded() || body->GetKind() == RDxBody::EKind::kConstruction) continue;
        for (BODY* patch : body->GetBodies()) box.extend(mix::body_box(MIxBODY(patch)));
    }
    return box;
}
