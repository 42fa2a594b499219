#include "host/document/UFRxRep.h"

#include <unordered_map>

#include "host/document/FWxSceneDoc.h"
#include "host/store/RSeProcess.h"

namespace {

using RepsByPath = std::unordered_map<std::wstring, UFRxRep>;

RepsByPath& Reps() { return RSeProcess::Current().State<RepsByPath>(); }

}  // namespace

UTxTransferPtr<UFRxRep> UFRxRep::Open(const UTxPathLocation& location, LoadOption /*option*/) {
    if (location.Type() != IFxDocument::EType::kModel) return nullptr;
    const auto found = Reps().find(UTxUtil::PathKey(location.FilePath()));
    if (found == Reps().end() || !found->second.component_) return nullptr;
    ++found->second.openCount_;
    return UTxTransferPtr<UFRxRep>(&found->second);
}

// This host holds every document that exists in memory, so there is never anything to load.
FWxSceneDoc* UFRxRep::SceneDoc(bool /*load*/) const { return component_ ? &component_->Document() : nullptr; }

RSeDatabase* UFRxRep::_Database(Access /*access*/, Sharing /*sharing*/) const {
    return component_ ? &component_->Document().GetRSeDb() : nullptr;
}

void UFRxRep::RefdReps(RSeVector<UFRxRep*>& reps, Depth /*depth*/, RefFilter /*filter*/) const {
    reps.insert(reps.end(), references_.begin(), references_.end());
}

void UFRxRep::GetRefdNonRSeFileIDs(RSeVector<NonRSeFileID>& ids, NonRSeFilter /*filter*/) const {
    for (NonRSeFileID id = 0; id < nonRSeFiles_.size(); ++id) ids.push_back(id);
}

UFRxRep& UFRxRep::Save(FWxSceneDoc& document, const std::wstring& path) {
    UFRxRep& rep = Reps()[UTxUtil::PathKey(path)];
    rep.component_.emplace(document);
    return rep;
}

void UFRxRep::AddReference(const std::wstring& path) {
    UFRxRep* rep = &Reps()[UTxUtil::PathKey(path)];
    if (referenced_.insert(rep).second) references_.push_back(rep);
}

void UFRxRep::AddNonRSeFile(const std::wstring& path, NonRSeKind kind) {
    nonRSeFiles_.push_back({.path = UTxPath(path, IFxDocument::EType::kForeignFile), .kind = kind});
}
