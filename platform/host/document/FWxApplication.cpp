#include "host/document/FWxApplication.h"

#include "host/store/RSeProcess.h"

FWxApplication& FWxApplication::Get() { return RSeProcess::Current().State<FWxApplication>(); }

FWxSceneDoc* FWxApplication::FindDocument(const std::wstring& path) const {
    const auto found = savedDocuments_.find(path);
    return found != savedDocuments_.end() ? found->second : nullptr;
}

FWxSceneDoc& FWxApplication::Add(std::unique_ptr<FWxSceneDoc> document) {
    if (!document->GetPathName().empty()) savedDocuments_.emplace(document->GetPathName(), document.get());
    return *documents_.emplace_back(std::move(document));
}
