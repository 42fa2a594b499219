#include <fmt/xchar.h>

#include "producer/core/DocumentIds.h"
#include "producer/core/Lookup.h"
#include "structure/assembly/VelkorAssembly.h"
#include "structure/part/VelkorPart.h"

namespace {

/// The number that the next variant of a name gets, by the name in lower case.
using NameCounters = KVX::IndexedMap<KVX::UTF16String, std::uint32_t>;

/// Of every definition of the walk.
NameCounters gUniqueFileNames;
/// Of the plain definitions only: those made for overridden bodies or for weld beads take names too, but must not
/// decide which plain definition holds its document's file, whatever the order of the occurrences.
NameCounters gPlainFileNames;

/// "Bolt.vkp" becomes "Bolt_1.vkp". A name without a dot counts as all extension.
KVX::UTF16String Numbered(const std::wstring& name, std::uint32_t number) {
    const std::size_t dot = name.rfind(L'.');
    const std::size_t split = dot != std::wstring::npos ? dot : 0;
    return KVX::UTF16String(fmt::format(L"{}_{}{}", name.substr(0, split), number, name.substr(split)));
}

/// `name`, or its first numbered variant that `names` does not hold yet; either is taken from then on.
KVX::UTF16String MakeUniqueIn(NameCounters& names, const KVX::UTF16String& name) {
    auto [next, isFirst] = names.FindOrAdd(KVX::UTF16String(name).ToLower(), 1);
    return isFirst ? name : MakeUniqueIn(names, Numbered(name.ToWide(), next++));
}

}  // namespace

void VelkorAssembly::ResetComponentNames() {
    gUniqueFileNames.Clear();
    gPlainFileNames.Clear();
    // The root's name is taken too: a variant that came out equal to it would make the root its own child.
    sharedNameMap_->Assign(name_, ClaimName(name_));
}

KVX::IComponent* VelkorAssembly::GetOrCreateComponent(FWxSceneDoc& document, const OccurrenceOverrideInfo& info,
                                                      bool& holdsDocumentFile) {
    const KVX::UTF16String path = DocumentPath(&document);
    SharedName resolved;
    const bool isNew = ResolveComponentName(resolved, path, info);
    const KVX::UTF16String& name = resolved.name;
    holdsDocumentFile = resolved.holdsDocumentFile;

    auto* assemblyDocument = dynamic_cast<AMxAssmDoc*>(&document);
    if (KVX::UTF8String id; CurrentRun().FindObjectIdForPath(name, id)) {
        if (assemblyDocument != nullptr) return FindObject<KVX::IComponent>(id);
        // An assembly of the same path may hold the name, even the root: a part document never takes it.
        if (auto* part = FindObject<VelkorPart>(id)) return part;
    }

    if (assemblyDocument != nullptr) {
        auto& assembly = Register(std::make_unique<VelkorAssembly>(name, *assemblyDocument, eventManager_,
                                                                   sharedNameMap_, /*isRoot=*/false, info.overridden));
        assembly.LoadChildren();
        return &assembly;
    }
    if (!isNew) return nullptr;

    auto part = std::make_unique<VelkorPart>(&document, name, /*isRootPart=*/false, /*weldment=*/false,
                                             /*bodiesSupplied=*/info.overridden);
    if (!CurrentRun().IsStructureOnly()) {
        if (info.overridden) part->SetBodies(info.overrideBodies);
        part->LoadChildren();
    }
    return &Register(std::move(part));
}

bool VelkorAssembly::ResolveComponentName(SharedName& resolved, const KVX::UTF16String& path,
                                          const OccurrenceOverrideInfo& info) {
    if (info.overridden) {
        resolved = {.name = MakeUniqueFileName(path), .holdsDocumentFile = false};
        return true;
    }
    if (Lookup(*sharedNameMap_, path, resolved)) return false;
    resolved = ClaimName(path);
    sharedNameMap_->Assign(path, resolved);
    return true;
}

SharedName VelkorAssembly::ClaimName(const KVX::UTF16String& path) {
    KVX::UTF16String name = MakeUniqueIn(gUniqueFileNames, path);
    return {.name = std::move(name), .holdsDocumentFile = MakeUniqueIn(gPlainFileNames, path) == path};
}

KVX::UTF16String VelkorAssembly::MakeUniqueFileName(const KVX::UTF16String& name) {
    return MakeUniqueIn(gUniqueFileNames, name);
}
