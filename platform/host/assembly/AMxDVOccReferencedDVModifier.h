#pragma once

#include <string>
#include <utility>

#include "host/document/UCxDesignViewOccModifier.h"

/// Shows an occurrence in one of the design views of its own document.
class AMxDVOccReferencedDVModifier : public UCxDesignViewOccModifier {
public:
    AMxDVOccReferencedDVModifier(RDxOccurrencePath path, std::wstring viewName)
        : UCxDesignViewOccModifier(std::move(path)), viewName_(std::move(viewName)) {}

    /// The view's name; the document may have lost the view since.
    const std::wstring& GetRefdDesignViewStr() const { return viewName_; }

private:
    std::wstring viewName_;
};
