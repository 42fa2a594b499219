#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "builders/AssemblyBuilder.h"
#include "builders/DocumentBuilder.h"
#include "builders/PartBuilder.h"
#include "host/document/FWxApplication.h"
#include "host/store/RSeProcess.h"

namespace samples {

/// A running host with all of its services loaded, in which documents are authored. The documents and their builders
/// last as long as it does. A path without a folder makes a document that has never been saved.
class Host {
public:
    Host();

    PartBuilder& NewPart(std::wstring path) { return New<PartBuilder, PMxPartDoc>(std::move(path)); }
    AssemblyBuilder& NewAssembly(std::wstring path) { return New<AssemblyBuilder, AMxAssmDoc>(std::move(path)); }

    /// A document without a model.
    DocumentBuilder& NewDrawing(std::wstring path) { return New<DocumentBuilder, FWxSceneDoc>(std::move(path)); }

private:
    template <typename Builder, typename Document>
    Builder& New(std::wstring path) {
        auto& document = FWxApplication::Get().NewDocument<Document>(std::move(path));
        return static_cast<Builder&>(*builders_.emplace_back(std::make_unique<Builder>(document)));
    }

    RSeProcess process_;
    std::vector<std::unique_ptr<DocumentBuilder>> builders_;
};

}  // namespace samples
