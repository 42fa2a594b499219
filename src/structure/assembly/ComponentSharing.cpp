#include <fmt/xchar.h>

#include "producer/core/DocumentIds.h"
#include "producer/core/Lookup.h"
#include "structure/assembly/VelkorAssembly.h"
#include "structure/part/VelkorPart.h"

namespace {

/// The number that the next variant of a name gets, by the name in lower case.
KVX::IndexedMap<KVX::UTF16String, std::uint32_t> gUniqueFileNames;

/// "Bolt.vkp" becomes "Bolt_1.vkp". A name without a dot counts as all extension.
KVX::UTF16String Numbered(const std::wstring& name, std::uint32_t number) {
    const std::size_t dot = name.rfind(L'.');
    const std::size_t split = dot != std::wstring::npos ? dot : 0;
    return KVX::UTF16String(fmt::format(L"{}_{}{}", name.substr(0, split), number, name.substr(split)));
}

}  // namespace

void VelkorAssembly::ResetComponentNames() {
    gUniqueFileNames.Clear();
    // The root's name is taken too: a variant that came out equal to it would make the root its own child.
    sharedNameMap_->Assign(name_, MakeUniqueFileName(name_));
}

KVX::IComponent* VelkorAssembly::GetOrCreateComponent(FWxSceneDoc& document, const OccurrenceOverrideInfo& info,
                                                      bool& sameName) {
    const KVX::UTF16String path = DocumentPath(&document);
    KVX::UTF16String name;
    const bool isNew = ResolveComponentName(name, path, info);
    sameName = name == path;

    auto* assemblyDocument = dynamic_cast<AMxAssmDoc*>(&document);
    if (KVX::UTF8String id; CurrentRun().FindObjectIdForPath(name, id)) {
        if (assemblyDocument != nullptr) return FindObject<KVX::IComponent>(id);
        // An assembly of the same path may hold the name, even the root: a part document never takes it.
        if (auto* part = FindObject<VelkorPart>(id)) return part;
    }

    if (assemblyDocument != nullptr) {
        auto& assembly = Register(
            std::make_unique<VelkorAssembly>(name, *assemblyDocument, eventManager_, sharedNameMap_, /*isRoot=*/false));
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

bool VelkorAssembly::ResolveComponentName(KVX::UTF16String& name, const KVX::UTF16String& path,
                                          const OccurrenceOverrideInfo& info) {
    if (!info.overridden && Lookup(*sharedNameMap_, path, name)) return false;
    name = MakeUniqueFileName(path);
    if (!info.overridden) sharedNameMap_->Assign(path, name);
    return true;
}

KVX::UTF16String VelkorAssembly::MakeUniqueFileName(const KVX::UTF16String& name) {
    auto [next, isFirst] = gUniqueFileNames.FindOrAdd(KVX::UTF16String(name).ToLower(), 1);
    return isFirst ? name : MakeUniqueFileName(Numbered(name.ToWide(), next++));
}
