#pragma once

#include "host/document/PMxPartDoc.h"
#include "host/store/InterfaceSet.h"

/// The host service that knows the kinds of part.
class IFxPartDocUtil : public RSe::Interface {
public:
    /// False for a document that is no part.
    bool IsSheetMetal(const FWxSceneDoc* document) const {
        const auto* part = dynamic_cast<const PMxPartDoc*>(document);
        return part != nullptr && part->GetSubType() == PMxPartDoc::ESubType::kSheetMetal;
    }
};

inline UTxGUID UTxGuidForIFxPartDocUtil() { return UTxGUID::FromName(L"IFxPartDocUtil"); }
