#include "host/document/IFxBodyManagerUtil.h"

#include "host/document/RDxFragment.h"

RSeVector<RSeRef<RDxBody>> IFxBodyManagerUtil::GetBodyNodes(RSeRef<RDxPart> part) const {
    auto bodies = part->GetFragment()->GetNodes<RDxBody>();
    std::erase_if(bodies, [](const auto& body) { return body->IsExcluded(); });
    return bodies;
}

const UTxGUID& UTxGuidForIFxBodyManagerUtil() {
    static const UTxGUID kId = UTxGUID::FromName(L"IFxBodyManagerUtil");
    return kId;
}
