#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/document/FWxSceneDoc.h"

/// Owns the open documents of the running host.
class FWxApplication {
public:
    static FWxApplication& Get();

    /// The document saved under exactly this path; null when none is open.
    FWxSceneDoc* FindDocument(const std::wstring& path) const;

    // Authoring.
    template <typename Document>
    Document& NewDocument(std::wstring name) {
        return static_cast<Document&>(Add(std::make_unique<Document>(std::move(name))));
    }

private:
    FWxSceneDoc& Add(std::unique_ptr<FWxSceneDoc> document);

    std::vector<std::unique_ptr<FWxSceneDoc>> documents_;
    std::unordered_map<std::wstring, FWxSceneDoc*> savedDocuments_;
};
