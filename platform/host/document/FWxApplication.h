#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/document/FWxSceneDoc.h"

/// Owns the open documents of the running host.
class FWxApplication {
public:
    static FWxApplication& Get();

    /// In the order of their opening.
    const std::vector<std::unique_ptr<FWxSceneDoc>>& Documents() const { return documents_; }

    // Authoring.
    template <typename Document>
    Document& NewDocument(std::wstring name) {
        return static_cast<Document&>(*documents_.emplace_back(std::make_unique<Document>(std::move(name))));
    }

private:
    std::vector<std::unique_ptr<FWxSceneDoc>> documents_;
};
