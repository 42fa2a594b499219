#pragma once

#include <string>
#include <vector>

#include "host/document/RDxMeshBody.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/kernel/MIxBODY.h"

class FWxRenderingStyle;
class FWxSceneDoc;
class PMxBodyNode;

/// One body to print: a kernel body or, when `meshNode` is set, the body of a mesh feature. The record owns nothing.
struct STLBodyRecord {
    MIxBODY body;
    /// Null for a body without one.
    FWxRenderingStyle* appearance = nullptr;
    /// The appearance is an override that also covers the faces' own colours.
    bool appearanceCoversFaces = false;
    /// Where the colours of the faces are read; may be null.
    FWxSceneDoc* document = nullptr;
    /// Places the body in the print.
    OxGeMatrix3d transform;
    /// The source of the facets; may be null.
    PMxBodyNode* bodyNode = nullptr;
    RSeRef<RDxMeshBody> meshNode;
};

/// One placed component with its bodies, as the host's 3D-print and STL commands hand it to a translator.
struct UCxInstanceInfo {
    std::wstring name;
    std::vector<STLBodyRecord> bodies;
};
