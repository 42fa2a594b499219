/*
 * Ties a document to the root of its part model, which is set once on construction. The subtype is
 * a plain label that starts as standard and changes only through its setter.
 */
#pragma once

#include <string>

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxPart.h"

/// A part document. Its component node is a `PMxPartNode`.
class PMxPartDoc : public FWxSceneDoc {
public:
    enum class ESubType { kStandard, kSheetMetal };

    explicit PMxPartDoc(std::wstring name);

    RSeRef<RDxPart> GetPart() const { return part_; }
    ESubType GetSubType() const { return subType_; }

    // Authoring.
    void SetSubType(ESubType subType) { subType_ = subType; }

private:
    RSeRef<RDxPart> part_;
    ESubType subType_ = ESubType::kStandard;
};
