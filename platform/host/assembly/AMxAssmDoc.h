#pragma once

#include <string>

#include "host/assembly/RDxAssembly.h"
#include "host/assembly/RDxWeldComponent.h"
#include "host/document/FWxSceneDoc.h"

/// An assembly document. With a weld component it is a weldment.
class AMxAssmDoc : public FWxSceneDoc {
public:
    explicit AMxAssmDoc(std::wstring name);

    RSeRef<RDxAssembly> GetAssembly() const { return assembly_; }

    /// Empty unless the document is a weldment.
    RSeRef<RDxWeldComponent> GetWeldComponent() const { return welds_; }

    /// The appearance of all weld beads; may be empty.
    RSeRef<FWxRenderingStyle> GetWeldRenderingStyle() const { return weldStyle_; }

    // Authoring.
    void SetWeldComponent(RSeRef<RDxWeldComponent> welds) { welds_ = welds; }
    void SetWeldRenderingStyle(RSeRef<FWxRenderingStyle> style) { weldStyle_ = style; }

private:
    RSeRef<RDxAssembly> assembly_;
    RSeRef<RDxWeldComponent> welds_;
    RSeRef<FWxRenderingStyle> weldStyle_;
};
