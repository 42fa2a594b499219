/*
 * Measures a part by growing one box over the boxes of all its bodies; the box starts empty and
 * stays so when there are none.
 */
#include "host/scene/UCxCGUtil.h"

#include "host/assembly/RDxWeldComponent.h"
#include "host/kernel/mix.h"
#include "host/store/RSeProcess.h"

const UCxCGUtil& UCxCGUtil::Get() { return RSeProcess::Current().State<UCxCGUtil>(); }

OxGeBoundBox3d UCxCGUtil::GetPartBoundingBox(RSeRef<RDxComponent> part) const {
    OxGeBoundBox3d box;
    for (const RSeRef<RDxBody>& node : BodiesOf(part)) {
        for (BODY* body : node->GetBodies()) box.extend(mix::body_box(body));
    }
    return box;
}
