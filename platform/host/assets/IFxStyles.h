#pragma once

#include "host/assets/FWxStylesCollection.h"
#include "host/store/InterfaceSet.h"
#include "host/store/UTxGUID.h"

struct FBxStylesManager {
    enum Collection { c_RenderingCollection };
};

/// A document's service that hands out its style collections.
class IFxStyles : public RSe::Interface {
public:
    explicit IFxStyles(const FWxStylesCollection& styles) : styles_(&styles) {}

    /// This host keeps all of a document's styles in one collection.
    const FWxStylesCollection* GetCollection(FBxStylesManager::Collection /*collection*/) const { return styles_; }

private:
    const FWxStylesCollection* styles_;
};

inline UTxGUID UTxGuidForIFxStyles() { return UTxGUID::FromName(L"IFxStyles"); }
