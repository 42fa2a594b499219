#include "producer/file/VelkorReferenceFile.h"

#include <algorithm>
#include <memory>

#include "export_kit/TUxCommonUtils.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/UFRxRep.h"
#include "producer/core/CurrentRun.h"

VelkorReferenceFile::VelkorReferenceFile(FWxSceneDoc* document)
    : FileObject(IdOfName(PathOf(document)), PathOf(document), /*isRoot=*/true), document_(document) {}

VelkorReferenceFile::VelkorReferenceFile(FWxSceneDoc* document, const KVX::UTF16String& path,
                                         const VelkorReferenceFile& parent)
    : FileObject(ClaimUniqueId(parent.Id() + "|" + IdOfName(path)), path, /*isRoot=*/false), document_(document) {}

void VelkorReferenceFile::BuildReferenceTree() {
    Chain chain;
    AddReferences(chain);
}

void VelkorReferenceFile::AddReferences(Chain& chain) {
    const UFRxRep* rep = document_ != nullptr ? document_->GetUFRxRep() : nullptr;
    if (rep == nullptr || std::ranges::find(chain, document_) != chain.end()) return;

    chain.push_back(document_);
    AddModelFiles(*rep, chain);
    chain.pop_back();
    AddOtherFiles(*rep);
}

void VelkorReferenceFile::AddModelFiles(const UFRxRep& rep, Chain& chain) {
    RSeVector<UFRxRep*> references;
    rep.RefdReps(references, UFRxRep::Depth::kDirect, UFRxRep::RefFilter::kAll);
    for (const UFRxRep* reference : references) {
        FWxSceneDoc* document = reference->SceneDoc(/*load=*/true);
        if (document == nullptr) continue;

        // A local document lives inside its parent, so the file to list is the one that it was imported from.
        const KVX::UTF16String path =
            document->IsLocalDoc()
                ? KVX::UTF16String(TUxCommonUtils::GetAssoicativeImportedComponentFilePath(*reference))
                : PathOf(document);
        if (!path.IsEmpty()) AddFile(document, path).AddReferences(chain);
    }
}

void VelkorReferenceFile::AddOtherFiles(const UFRxRep& rep) {
    RSeVector<UFRxRep::NonRSeFileID> ids;
    rep.GetRefdNonRSeFileIDs(ids, UFRxRep::NonRSeFilter::kLinkedOrEmbedded);
    for (const UFRxRep::NonRSeFileID id : ids) {
        if (rep.IsRefdNonRSeFilePlurimoRef(id) || rep.IsEmbeddedRefdNonRSeFile(id)) continue;
        AddFile(nullptr, KVX::UTF16String(UTxPathLocation(rep.GetRefdNonRSeFileLocation(id)).FilePath()));
    }
}

VelkorReferenceFile& VelkorReferenceFile::AddFile(FWxSceneDoc* document, const KVX::UTF16String& path) {
    VelkorReferenceFile& file = Register(std::make_unique<VelkorReferenceFile>(document, path, *this));
    AddChild(KVX::FileChildId(file));
    return file;
}
