#pragma once

#include <string>

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxPart.h"

/// A part document. Its component node is a `PMxPartNode`.
class PMxPartDoc : public FWxSceneDoc {
public:
    explicit PMxPartDoc(std::wstring name);

    RSeRef<RDxPart> GetPart() const { return part_; }

private:
    RSeRef<RDxPart> part_;
};
