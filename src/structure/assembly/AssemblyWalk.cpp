/*
 * Walks the occurrences of an assembly and places an instance for each one that leads to a
 * component. VisitOccurrence filters, PlaceOccurrence finds or makes the component, and
 * CreateInstance links the instance to it. A sub-assembly met for the first time runs its own
 * LoadChildren inside this walk, so the calls nest as deep as the assemblies do. They share the
 * current occurrence path, which must hold the occurrence while it is being placed.
 */
#include "export_kit/TUxAssemblyUtils.h"
#include "export_kit/TUxCommonUtils.h"
#include "host/assembly/AMxGrUtil.h"
#include "host/assembly/AMxPathUtil.h"
#include "host/assembly/RDxOccurrenceUtil.h"
#include "host/document/UFRxInstance.h"
#include "kvx/api/Exceptions.h"
#include "kvx/api/ObjectIdUtil.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/Labels.h"
#include "producer/core/RunRegistries.h"
#include "producer/core/Transforms.h"
#include "producer/file/VelkorFile.h"
#include "structure/assembly/VelkorAssembly.h"
#include "structure/assembly/WalkState.h"
#include "structure/part/VelkorPart.h"

namespace {

KVX::UTF8String ComposeInstanceId(const KVX::UTF8String& assemblyId, RSeRef<RDxComponentInstance> occurrence) {
    const KVX::UTF8String nodeId = KVX::StringUtil::FromInt(AMxSceneUtil::GetGraphics(occurrence)->GetId(), "%d");
    KVX::UTF8String id = KVX::ObjectIdUtil::ComposeTripleSegmentId(assemblyId, nodeId);
    // The upper case covers the assembly's part of the id too, so an id composed elsewhere matches
    // only if it is raised as a whole.
    id.ToUpper();
    return id;
}

std::wstring ComponentFilePath(const FWxSceneDoc& document) {
    // Only a structure-only export of a local document asks for the import's path; an empty answer
    // falls back to the document's own path.
    if (CurrentOptions().ExportFileStructureOnly() && document.IsLocalDoc()) {
        std::wstring imported = TUxCommonUtils::GetAssoicativeImportedComponentFilePath(&document);
        if (!imported.empty()) return imported;
    }
    return TUxCommonUtils::GetDocFilePath(&document);
}

/// The one file that holds the component, made on first use.
const VelkorFile& FileOf(const KVX::IComponent& component, const FWxSceneDoc& document) {
    if (KVX::UTF8String fileId; FindComponentFileId(component.Id(), fileId)) return *FindObject<VelkorFile>(fileId);
    const auto& file = Register(std::make_unique<VelkorFile>(component, KVX::UTF16String(ComponentFilePath(document))));
    // Without this record the next instance of the component would register a second file for it.
    SetComponentFileId(component.Id(), file.Id());
    return file;
}

}  // namespace

// The order matters: override bodies are checked against what the target component delivers, so
// the occurrences must have made their components first.
void VelkorAssembly::LoadChildren() {
    for (const auto occurrence : RDxComponentInstanceIterator(Document().GetAssembly())) VisitOccurrence(occurrence);
    ExportOverrideBodies();
    CollectClientGraphics();
    // A structure-only run ends with the instances and, where the option asks for them, the client
    // graphics; ExportOverrideBodies has returned early by itself.
    if (CurrentRun().IsStructureOnly()) return;

    AddSketches();
    CollectOverrides();
    AddWorkFeatures();
}

void VelkorAssembly::VisitOccurrence(Occurrence occurrence) {
    FWxSceneDoc* document = SVxDocUtil::DocumentOf(occurrence->GetComponentDef().GetDocumentRef());
    if (document == nullptr) {
        ReportIfMissing(occurrence);
    } else if (!IsLeftOut(occurrence)) {
        // Keeps the occurrence on the current path until the block ends. PlaceOccurrence, and the
        // walk of any sub-assembly it starts, read that path for overrides, transform and
        // appearance.
        const ScopedOccurrence onPath(occurrence);
        PlaceOccurrence(occurrence, *document);
    }
}

void VelkorAssembly::PlaceOccurrence(Occurrence occurrence, FWxSceneDoc& document) {
    const auto* assemblyDocument = dynamic_cast<const AMxAssmDoc*>(&document);
    const OccurrenceOverrideInfo info = GetOccurrenceOverrideInfo(CurrentOccurrencePath(), assemblyDocument != nullptr);
    const OxGeMatrix3d transform = RDxNodeOccPath(CurrentOccurrencePath()).NodeTransform();
    KVX::UTF8String id = ComposeInstanceId(Id(), occurrence);
    KVX::UTF16String label(occurrence->GetName(/*withoutNumber=*/false));

    const KVX::IComponent* component = nullptr;
    bool holdsDocumentFile = false;
    // An ordinary occurrence gets a component that others may share. Weld beads either become
    // bodies directly under this assembly, which leaves the component null, or get a part made for
    // this occurrence.
    if (!info.isWeld) {
        component = GetOrCreateComponent(document, info, holdsDocumentFile);
    } else if (assemblyDocument != nullptr && !CurrentRun().IsStructureOnly()) {
        if (WeldBeadsLieUnderAssembly()) {
            ExportWeldBodiesUnderAssembly(*assemblyDocument, transform, info.visible);
        } else {
            component = CreateWeldBeadPart(*assemblyDocument, info.visible, id, label);
        }
    }
    // Without a component there is nothing to place, as for weld beads in a structure-only run or
    // beads exported as bodies above.
    if (component == nullptr) return;

    // This has to wait for the component, whose label replaces the occurrence's name here. The id
    // stays as composed, since it holds a node number and no name.
    if (CurrentOptions().ObfuscateLabels()) label = component->Label() + u":" + NextLabelForName(component->Id());
    CreateInstance(*component, std::move(id), std::move(label), occurrence, transform, holdsDocumentFile, document);
}

void VelkorAssembly::ReportIfMissing(Occurrence occurrence) {
    const UFRxInstance* fileInstance = occurrence->GetUFRxInstance();
    if (eventManager_ == nullptr || fileInstance == nullptr || !occurrence->IsUnresolved()) return;
    const std::wstring path = fileInstance->PathLoc().FilePath();
    // The set lets a path through once: ten occurrences of one lost file in this assembly post one
    // event. An empty path never enters the set.
    if (!path.empty() && reportedMissingFiles_.insert(path).second) ReportMissingFile(*eventManager_, path);
}

// The exception only travels inside the event and is not thrown here, so a missing file does not
// end the walk.
void VelkorAssembly::ReportMissingFile(const KVX::EventManager& eventManager, const std::wstring& path) {
    KVX::FileException exception;
    exception.SetReporter(KVX::FileException::ReporterEnum::kProducer);
    exception.SetFileName(KVX::UTF16String(path));
    exception.SetErrorCode(KVX::FileException::ErrorCodeEnum::kFileNotFound);
    eventManager.PostEvent(KVX::ExceptionEvent(KVX::EventTypeEnum::kException, std::move(exception)));
}

bool VelkorAssembly::IsLeftOut(Occurrence occurrence) {
    return occurrence->IsSuppressed() || occurrence->IsExcluded() || occurrence->IsVirtualCompInstance() ||
           occurrence->IsSimulationInstance() || occurrence->GetUFRxInstance() == nullptr;
}

// When override bodies go under the assembly, `overridden` stays false here: the occurrence keeps
// the plain component, and ExportOverrideBodies makes the replacements.
VelkorAssembly::OccurrenceOverrideInfo VelkorAssembly::GetOccurrenceOverrideInfo(const RDxOccurrencePath& path,
                                                                                 bool isAssembly) {
    OccurrenceOverrideInfo info;
    if (!CurrentOptions().ExportOverrideBodyUnderAssembly()) {
        const RDxPassiveOccPath stored = RDxOccurrenceUtil::GetPath(path);
        if (RootAmRxAssembly().IsOccurrenceAffectedByOverride(stored, /*includeInner=*/true,
                                                              /*includeSubAssemblies=*/true, /*activeOnly=*/true)) {
            info.overrideBodies = TUxVlkUtils::GetAssemblyGeometries(&RootAssemblyDoc(), stored);
            // An affected assembly needs a variant even with an empty list, because the change may
            // lie further inside. An affected part with an empty list keeps the plain component.
            info.overridden = isAssembly || !info.overrideBodies.empty();
        }
    }
    info.isWeld = RDxOccurrenceUtil::IsWeldOccurrence(path);
    // Asks about the last occurrence alone, so a hidden outer occurrence does not count here. The
    // path must not be empty.
    info.visible = AMxGrUtil::IsVisible(RDxOccurrencePath::Span(path).last(1));
    return info;
}

void VelkorAssembly::CreateInstance(const KVX::IComponent& component, KVX::UTF8String id, KVX::UTF16String label,
                                    Occurrence occurrence, const OxGeMatrix3d& transform, bool holdsDocumentFile,
                                    const FWxSceneDoc& componentDocument) {
    // A variant made for overridden bodies does not hold its document's file, so its instance
    // points straight at the component even when files are produced.
    const bool throughFile = holdsDocumentFile && CurrentOptions().ProduceFileForComponent();
    // Must come before the instance is built, which moves `id` away.
    RecordInstanceId(occurrence, id, Id(), component.Id());
    auto instance = std::make_unique<KVX::VelkorInstance>(
        std::move(id), std::move(label), BRKTransfToMatrix3d(transform),
        throughFile ? KVX::InstanceChildId(FileOf(component, componentDocument)) : KVX::InstanceChildId(component));

    if (!CurrentRun().IsStructureOnly()) {
        // Read from the current path, so the occurrence must still be on it.
        instance->SetAppearance(ComputeInstanceAppearance(CurrentOccurrencePath()));
        instance->SetAngleUnit(kModelAngleUnit);
        instance->SetDisplayAngleUnit(DocumentAngleUnit(document_));
        instance->SetLengthUnit(kModelLengthUnit);
        instance->SetDisplayLengthUnit(displayLengthUnit_);
        // Taken from the occurrence's data, unlike the instance id, which uses the number of its
        // graphics node.
        instance->SetVersionPersistentId(KVX::StringUtil::FromInt(occurrence->GetData().GetId(), "%d"));
    }
    AddChild(std::move(instance));
}
