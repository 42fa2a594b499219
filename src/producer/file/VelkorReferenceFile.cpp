/*
 * Builds the tree of files that a root document refers to, giving each reference its own
 * registered object. BuildReferenceTree starts a recursive walk in which AddReferences adds the
 * model files, descends into each, and then adds the linked files that hold no model. One chain of
 * open documents is shared by the whole walk and ends cycles. Since a child's id is built from its
 * parent's, a parent must exist before its children are made.
 */
#include "producer/file/VelkorReferenceFile.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "export_kit/TUxCommonUtils.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/UFRxRep.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/DocumentIds.h"

VelkorReferenceFile::VelkorReferenceFile(FWxSceneDoc* document, const KVX::UTF16String& path,
                                         const VelkorReferenceFile* parent)
    : FileObject(ComposeId(parent, path), path, /*isRoot=*/false), document_(document) {}

// A root ignores `parent`, so its id is the plain id of its name and is not passed through
// ClaimUniqueId.
VelkorReferenceFile::VelkorReferenceFile(FWxSceneDoc* document, bool isRoot, const VelkorReferenceFile* parent)
    : FileObject(ComposeId(isRoot ? nullptr : parent, DocumentPath(document)), DocumentPath(document), isRoot),
      document_(document) {}

KVX::UTF8String VelkorReferenceFile::ComposeId(const VelkorReferenceFile* parent, const KVX::UTF16String& path) {
    // One parent may refer to files of the same name in different folders.
    return parent != nullptr ? ClaimUniqueId(parent->Id() + "|" + IdOfName(path)) : IdOfName(path);
}

void VelkorReferenceFile::BuildReferenceTree() {
    Chain chain;
    AddReferences(chain);
}

void VelkorReferenceFile::AddReferences(Chain& chain) {
    const UFRxRep* rep = document_ != nullptr ? document_->GetUFRxRep() : nullptr;
    // If A refers to B and B back to A, the second A is already a child of B by now, but the walk
    // stops here and it gets no children. Only the current chain is searched, so a document
    // reached through two separate branches is expanded in both.
    if (rep == nullptr || std::ranges::find(chain, document_) != chain.end()) return;

    chain.push_back(document_);
    AddModelFiles(*rep, chain);
    // Without this, a later sibling that refers to the same document would be mistaken for a
    // cycle. The other files need no chain because they are not descended into.
    chain.pop_back();
    AddOtherFiles(*rep);
}

void VelkorReferenceFile::AddModelFiles(const UFRxRep& rep, Chain& chain) {
    RSeVector<UFRxRep*> references;
    rep.RefdReps(references, UFRxRep::Depth::kDirect, UFRxRep::RefFilter::kAll);
    for (const UFRxRep* reference : references) {
        // Descends into the object that AddFile returns, as `file` has been moved from by then.
        if (auto file = MakeModelFile(*reference)) AddFile(std::move(file)).AddReferences(chain);
    }
}

void VelkorReferenceFile::AddOtherFiles(const UFRxRep& rep) {
    RSeVector<UFRxRep::NonRSeFileID> ids;
    rep.GetRefdNonRSeFileIDs(ids, UFRxRep::NonRSeFilter::kLinkedOrEmbedded);
    for (const UFRxRep::NonRSeFileID id : ids) {
        // The filter above asks for embedded files too; they are dropped here.
        if (rep.IsRefdNonRSeFilePlurimoRef(id) || rep.IsEmbeddedRefdNonRSeFile(id)) continue;
        const KVX::UTF16String path(UTxPathLocation(rep.GetRefdNonRSeFileLocation(id)).FilePath());
        AddFile(std::make_unique<VelkorReferenceFile>(nullptr, path, this));
    }
}

std::unique_ptr<VelkorReferenceFile> VelkorReferenceFile::MakeModelFile(const UFRxRep& reference) const {
    FWxSceneDoc* document = reference.SceneDoc(/*load=*/true);
    if (document == nullptr) return nullptr;
    if (!document->IsLocalDoc()) return std::make_unique<VelkorReferenceFile>(document, /*isRoot=*/false, this);

    // A local document lives inside its parent, so the file to list is the one that it was imported from.
    const KVX::UTF16String source(TUxCommonUtils::GetAssoicativeImportedComponentFilePath(reference));
    // The object takes the source's path but keeps the local document, so the references of that
    // document are still followed.
    return source.IsEmpty() ? nullptr : std::make_unique<VelkorReferenceFile>(document, source, this);
}

VelkorReferenceFile& VelkorReferenceFile::AddFile(std::unique_ptr<VelkorReferenceFile> file) {
    // The child id must be taken before the move below empties `file`.
    AddChild(KVX::FileChildId(*file));
    return Register(std::move(file));
}
