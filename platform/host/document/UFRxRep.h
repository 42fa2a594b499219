#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/document/UFRxComponent.h"
#include "host/store/RSeAllocator.h"
#include "host/store/UTxPath.h"
#include "host/store/UTxTransferPtr.h"

class FWxSceneDoc;
class RSeDatabase;

/// One model file and its references to other files. The host keeps a rep for every path that a document was saved
/// to or refers to.
class UFRxRep {
public:
    enum class LoadOption { kHeaderOnly = 1 };
    enum class Access { kRead = 1 };
    enum class Sharing { kDenyNone = 4 };
    enum class Depth { kDirect = 0 };
    enum class RefFilter { kAll = 0 };
    enum class NonRSeFilter { kLinkedOrEmbedded = 2 };

    /// How a document holds a file that is no model.
    enum class NonRSeKind { kLinked, kEmbedded, kPlurimo };
    using NonRSeFileID = std::uint32_t;

    UFRxRep() = default;
    UFRxRep(const UFRxRep&) = delete;
    UFRxRep& operator=(const UFRxRep&) = delete;

    /// Empty when no model file lies at the location.
    static UTxTransferPtr<UFRxRep> Open(const UTxPathLocation& location, LoadOption option);
    void Release() { --openCount_; }
    bool IsOpen() const { return openCount_ > 0; }

    /// These three answer null for a file that is referred to but missing.
    FWxSceneDoc* SceneDoc(bool load) const;
    RSeDatabase* _Database(Access access, Sharing sharing) const;  // NOLINT(*-reserved-identifier): the host's name
    UFRxComponent* Component() { return component_ ? &*component_ : nullptr; }

    /// Appends the model files that this one refers to, each once, in the order of their first use.
    void RefdReps(RSeVector<UFRxRep*>& reps, Depth depth, RefFilter filter) const;

    /// Appends the ids of the other files that this one refers to. The queries below throw for any other id.
    void GetRefdNonRSeFileIDs(RSeVector<NonRSeFileID>& ids, NonRSeFilter filter) const;
    bool IsRefdNonRSeFilePlurimoRef(NonRSeFileID id) const { return KindOf(id) == NonRSeKind::kPlurimo; }
    bool IsEmbeddedRefdNonRSeFile(NonRSeFileID id) const { return KindOf(id) == NonRSeKind::kEmbedded; }
    const UTxPath& GetRefdNonRSeFileLocation(NonRSeFileID id) const { return nonRSeFiles_.at(id).path; }

    // Authoring.
    /// Makes `document` the content of the file at `path`.
    static UFRxRep& Save(FWxSceneDoc& document, const std::wstring& path);
    void AddReference(const std::wstring& path);
    void AddNonRSeFile(const std::wstring& path, NonRSeKind kind);

private:
    struct NonRSeFile {
        UTxPath path;
        NonRSeKind kind;
    };

    NonRSeKind KindOf(NonRSeFileID id) const { return nonRSeFiles_.at(id).kind; }

    std::optional<UFRxComponent> component_;
    std::vector<UFRxRep*> references_;
    std::unordered_set<const UFRxRep*> referenced_;
    std::vector<NonRSeFile> nonRSeFiles_;
    int openCount_ = 0;
};
