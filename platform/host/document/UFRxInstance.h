#pragma once

#include <string>

#include "host/store/RSeRef.h"
#include "host/store/UTxPath.h"

class FWxSceneDoc;

/// The file layer's record of an occurrence: where the file of its component is expected.
class UFRxInstance : public RSeObject {
public:
    explicit UFRxInstance(const std::wstring& path) : location_(UTxPath(path, IFxDocument::EType::kModel)) {}

    const UTxPathLocation& PathLoc() const { return location_; }

    // Authoring.
    /// Makes the record in `owner`, whose file refers to the one at `path` from then on. That file need not exist.
    static RSeRef<UFRxInstance> Create(FWxSceneDoc& owner, const std::wstring& path);

private:
    UTxPathLocation location_;
};
