#include "producer/Velkor2STLProducerImpl.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "geometry/brep/BodyBrep.h"
#include "geometry/brep/VelkorBrep.h"
#include "geometry/mesh/BodyMeshing.h"
#include "geometry/mesh/MeshFeatureMesh.h"
#include "geometry/style/OwnerStyles.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/UCx3DPrintContext.h"
#include "host/kernel/mix.h"
#include "host/scene/PMxBodyNode.h"
#include "kvx/api/Exceptions.h"
#include "producer/core/ChangeKeyUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/DocumentIds.h"
#include "producer/core/Transforms.h"
#include "producer/file/VelkorFile.h"

namespace {

/// Nothing when the print has the size of the model.
std::optional<OxGeMatrix3d> PrintScaling() {
    const double scale = UCx3DPrintContext::Get().GetScalingData().scale;
    if (std::abs(scale - 1.0) > std::numeric_limits<double>::epsilon()) {
        return OxGeMatrix3d::scaling(scale, OxGePoint3d::kOrigin);
    }
    return std::nullopt;
}

/// Null when the body itself has the size of the print.
std::unique_ptr<BODY> ScaledCopyOf(MIxBODY body) {
    const auto scaling = PrintScaling();
    if (!scaling || !body) return nullptr;
    auto copy = body.GetBody()->Copy();
    mix::transform_body(*scaling, copy.get());
    return copy;
}

/// Where the print puts the body: its place in the model, and the print's scale about the origin over all of it.
OxGeMatrix3d PrintPlacement(const STLBodyRecord& record) {
    OxGeMatrix3d placement = record.transform;
    if (const auto scaling = PrintScaling()) placement.preMultBy(*scaling);
    return placement;
}

/// Follows the shape of the body as the print has it: the shapes of its document, and its placement and scale, which
/// the B-rep's body already holds.
KVX::UTF8String PrintShapeKeyText(const STLBodyRecord& record) {
    KVX::UTF8String text;
    GetGeometryRevisionId(record.document, text);
    ChangeKeyUtil::AppendMatrix(text, BRKTransfToMatrix3d(PrintPlacement(record)));
    return text;
}

KVX::UTF8String BodyName(const KVX::UTF8String& instanceName, std::uint32_t index) {
    return instanceName + "_" + std::to_string(index);
}

void AddColors(VelkorBrep& brep, const STLBodyRecord& record) {
    OwnerStyles styles;
    brep.SetStyles(styles.Add(record.appearance));
    if (record.document != nullptr && !record.appearanceCoversFaces) AddOwnFaceStyles(brep, styles, record.document);
}

}  // namespace

Velkor2STLProducerImpl::Velkor2STLProducerImpl(FWxSceneDoc* document, VelkorProducerOptions* options,
                                               const UCxInstanceInfo& instance)
    : Velkor2STLProducerImpl(document, options, std::vector{instance}) {}

Velkor2STLProducerImpl::Velkor2STLProducerImpl(FWxSceneDoc* document, VelkorProducerOptions* options,
                                               std::vector<UCxInstanceInfo> instances)
    : VelkorProducerImplBase(options), document_(document), instances_(std::move(instances)) {}

Velkor2STLProducerImpl::~Velkor2STLProducerImpl() {
    DestroyObjects();
    if (GetCurrentSTLProducerImpl() == this) SetCurrentSTLProducerImpl(nullptr);
}

void Velkor2STLProducerImpl::CheckMayBegin() const {
    if (GetCurrentSTLProducerImpl() != nullptr) {
        throw KVX::GeneralException("Another producer of bodies is running: destroy it before this one begins.");
    }
}

void Velkor2STLProducerImpl::Begin(const KVX::IdSet& /*typeIds*/, const KVX::FilterOptions* /*filter*/,
                                   const KVX::EventManager* events) {
    VelkorFile& root = RegisterRoot(std::make_unique<VelkorFile>(document_, events));
    SetCurrentSTLProducerImpl(this);
    for (const UCxInstanceInfo& instance : instances_) ProcessInstance(instance, root);
}

void Velkor2STLProducerImpl::ProcessInstance(const UCxInstanceInfo& instance, VelkorFile& root) {
    const KVX::UTF8String name(instance.name);
    const bool lod1 = GetOptions()->GetUseLOD1Mesh();
    for (std::uint32_t index = 0; index < instance.bodies.size(); ++index) {
        const STLBodyRecord& record = instance.bodies[index];
        Body body = record.meshNode ? ProduceMeshFeature(record, name, index)
                    : lod1          ? ProduceLOD1Mesh(record, name, index)
                                    : ProduceBrep(record, name, index);
        if (body) root.AddChild(KVX::FileChildId(Register(std::move(body))));
    }
}

Velkor2STLProducerImpl::Body Velkor2STLProducerImpl::ProduceBrep(const STLBodyRecord& record,
                                                                 const KVX::UTF8String& instanceName,
                                                                 std::uint32_t index) {
    const KVX::UTF8String name = BodyName(instanceName, index);
    std::unique_ptr<BODY> scaled = ScaledCopyOf(record.body);
    auto brep = std::make_unique<VelkorBrep>(ClaimUniqueId(name), KVX::UTF16String(name),
                                             scaled ? scaled.get() : record.body.GetBody(),
                                             KVX::IBrep::ProducerGeometryTypeEnum::kSolid, index, /*weldment=*/false);
    brep->KeepAlive(std::move(scaled));
    brep->SetExtraKeyText(PrintShapeKeyText(record));
    if (GetOptions()->ProduceColorForSTLExport()) AddColors(*brep, record);
    return brep;
}

Velkor2STLProducerImpl::Body Velkor2STLProducerImpl::ProduceLOD1Mesh(const STLBodyRecord& record,
                                                                     const KVX::UTF8String& instanceName,
                                                                     std::uint32_t index) {
    if (record.bodyNode == nullptr) return nullptr;

    const KVX::UTF8String name = BodyName(instanceName, index);
    MeshRecipe recipe{.id = ClaimUniqueId(name), .label = KVX::UTF16String(name), .document = record.document};
    OwnerStyles styles;
    if (GetOptions()->ProduceColorForSTLExport()) {
        recipe.styles = styles.Add(record.appearance);
        recipe.ownerStyles = &styles;
        recipe.ownFaceColors = !record.appearanceCoversFaces;
    }
    // The facets keep the size and place of the model: the mesh's transform puts them where the B-rep print has them.
    return CreateBodyMesh(record.bodyNode->Currency(), recipe, /*useLod1=*/true, PrintPlacement(record));
}

Velkor2STLProducerImpl::Body Velkor2STLProducerImpl::ProduceMeshFeature(const STLBodyRecord& record,
                                                                        const KVX::UTF8String& instanceName,
                                                                        std::uint32_t index) {
    // The feature's named style belongs to the document that holds the feature, as the solids' colours do. A record
    // that names no document has it looked up in the producer's own, and without that in the feature's.
    FWxSceneDoc* document = record.document != nullptr ? record.document
                            : document_ != nullptr     ? document_
                                                       : SVxDocUtil::DocumentOf(record.meshNode);
    OwnerStyles styles;
    return CreateMeshFeatureMesh(record.meshNode, ClaimUniqueId(instanceName + "\\" + std::to_string(index)),
                                 record.transform, document,
                                 GetOptions()->ProduceColorForSTLExport() ? &styles : nullptr);
}
