#pragma once

#include <memory>
#include <vector>

#include "producer/file/FileObject.h"

class FWxSceneDoc;
class UFRxRep;

/// A file in the tree of the files that a document refers to. A file that is referred to from several places has one
/// object for each; the id is the chain of file names from the root.
class VelkorReferenceFile final : public FileObject {
public:
    /// The file at `path` that `parent` refers to. The document is null unless the file holds a model.
    VelkorReferenceFile(FWxSceneDoc* document, const KVX::UTF16String& path, const VelkorReferenceFile* parent);

    /// The file of a document; without one it has neither path nor name. The root of the tree has no parent.
    VelkorReferenceFile(FWxSceneDoc* document, bool isRoot, const VelkorReferenceFile* parent);

    /// Makes and registers every file below this one: depth first, and models before other files. A document that
    /// leads back to itself is listed there without children.
    void BuildReferenceTree();

    /// The full path.
    KVX::UTF16String Label() const override { return Path(); }

private:
    /// The documents from the root down to the one being entered.
    using Chain = std::vector<const FWxSceneDoc*>;

    static KVX::UTF8String ComposeId(const VelkorReferenceFile* parent, const KVX::UTF16String& path);

    void AddReferences(Chain& chain);
    void AddModelFiles(const UFRxRep& rep, Chain& chain);
    void AddOtherFiles(const UFRxRep& rep);

    /// Null for a file that is missing, and for a local document that follows no file.
    std::unique_ptr<VelkorReferenceFile> MakeModelFile(const UFRxRep& reference) const;
    VelkorReferenceFile& AddFile(std::unique_ptr<VelkorReferenceFile> file);

    FWxSceneDoc* document_;
};
