#pragma once

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxFeature.h"
#include "host/store/RSeAllocator.h"

/// Finds the features of a document that give a surface.
class TUxSurfaceFeatureIterator {
public:
    explicit TUxSurfaceFeatureIterator(FWxSceneDoc& document) : document_(&document) {}

    /// Oldest first, less those that the model variant excludes.
    RSeVector<RSeRef<RDxFeature>> GetFeatures() const;

private:
    FWxSceneDoc* document_;
};
