#pragma once

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxUnitSimple.h"

namespace samples {

/// Authors what all documents have. It converts to its document, so it can be given to any builder that takes one.
class DocumentBuilder {
public:
    explicit DocumentBuilder(FWxSceneDoc& document) : document_(&document) {}
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;
    virtual ~DocumentBuilder() = default;

    FWxSceneDoc& Document() const { return *document_; }
    operator FWxSceneDoc&() const { return *document_; }

    /// Changes how values are shown. The model stays in centimetres and radians.
    void SetLengthUnit(RDxUnitSimple::EType type, double factor = 1.0) const;
    void SetAngleUnit(RDxUnitSimple::EType type) const;

private:
    FWxSceneDoc* document_;
};

}  // namespace samples
