/*
 * Walks a document's component tree depth first and gathers one record for each part it reaches,
 * with the part's bodies in it. Visibility, transform and inherited colour are all read from the
 * path of occurrences that the walk keeps, so that path must match the component being visited
 * whenever a record is made.
 */
#include "builders/PrintRecords.h"

#include <string>
#include <utility>

#include "host/assembly/AMxGrUtil.h"
#include "host/assembly/AMxViewLookup.h"
#include "host/assembly/RDxAssembly.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/document/IFxBodyManagerUtil.h"
#include "host/document/RDxPart.h"
#include "host/scene/PMxBodyNode.h"
#include "host/scene/SMxSceneTagMap.h"
#include "kvx/api/StringUtil.h"

namespace samples {
namespace {

// A moved copy of a body, made as a database object so that a record can point into it. The
// constructor takes the body by value, so the original keeps its place.
struct PlacedBody : RSeObject {
    PlacedBody(BODY original, const OxGeMatrix3d& transform) : body(std::move(original)) {
        body.TransformBy(transform);
    }

    BODY body;
};

class PrintWalk {
public:
    explicit PrintWalk(FWxSceneDoc& document) : document_(&document) {}

    void Visit(RSeRef<RDxComponent> component, const std::wstring& name) {
        if (const auto part = RSeNarrow<RDxPart>(component)) AddPart(part, name);
        for (const auto& occurrence : RDxComponentInstanceIterator(RSeNarrow<RDxAssembly>(component))) {
            path_.Push(occurrence);
            // The test needs the occurrence on the path already. One that fails is not entered,
            // which leaves out everything below it, but it is still popped.
            if (path_.IsValid() && AMxGrUtil::IsVisible(path_)) {
                Visit(occurrence->GetComponent(), occurrence->GetName());
            }
            path_.Pop();
        }
    }

    std::vector<UCxInstanceInfo> TakeInstances() { return std::move(instances_); }

private:
    void AddPart(RSeRef<RDxPart> model, const std::wstring& name) {
        FWxSceneDoc& part = *SVxDocUtil::DocumentOf(model);
        const OxGeMatrix3d transform = path_.EffectiveTransform();
        UCxInstanceInfo instance{.name = name};
        for (const auto& body : IFxBodyManagerUtil().GetBodyNodes(model)) {
            if (body->GetKind() != RDxBody::EKind::kSolid || !body->IsVisible() || body->GetBody() == nullptr) continue;
            instance.bodies.push_back(SolidRecord(part, body, transform));
        }
        for (const auto& mesh : model->GetMeshBodies()) {
            if (!mesh->IsVisible()) continue;
            // A mesh is not moved here: its record has the node and the transform, while a solid's
            // body has the transform already in it.
            instance.bodies.push_back({.document = &part, .transform = transform, .meshNode = mesh});
        }
        // Runs even when no body passed the tests above, so such a part gives a record with an
        // empty list.
        instances_.push_back(std::move(instance));
    }

    STLBodyRecord SolidRecord(FWxSceneDoc& part, RSeRef<RDxBody> body, const OxGeMatrix3d& transform) const {
        const auto bodyNode = SMxDataUtil::SceneNodeOf<PMxBodyNode>(body);
        // The occurrence's colour wins over the body's own, and that over the part's style. Only
        // the first also covers the faces.
        const auto occurrenceColour = AMxViewLookup::FindInheritedColor(path_);
        const auto ownColour = bodyNode->GetColor() ? bodyNode->GetColor() : part.GetRenderingStyle();
        return {.body = Placed(*body->GetBody(), transform),
                .appearance = (occurrenceColour ? occurrenceColour : ownColour).GetTarget(),
                .appearanceCoversFaces = occurrenceColour.HasTarget(),
                .document = &part,
                .transform = transform,
                .bodyNode = bodyNode.GetTarget()};
    }

    BODY* Placed(BODY& body, const OxGeMatrix3d& transform) const {
        // An unmoved body is handed out itself. Otherwise each call adds a copy to the database of
        // the document where the walk began, not of the part's.
        if (transform == OxGeMatrix3d::kIdentity) return &body;
        return &document_->GetRSeDb().New<PlacedBody>(body, transform)->body;
    }

    FWxSceneDoc* document_;
    RDxOccurrencePath path_;
    std::vector<UCxInstanceInfo> instances_;
};

}  // namespace

std::vector<UCxInstanceInfo> PrintRecords(FWxSceneDoc& document) {
    PrintWalk walk(document);
    walk.Visit(document.GetComponent(),
               KVX::StringUtil::ExtractFileNameNoExtension(KVX::UTF16String(document.GetFileName())).ToWide());
    return walk.TakeInstances();
}

std::vector<UCxInstanceInfo> PrintRecordsWithoutDocuments(FWxSceneDoc& document) {
    std::vector<UCxInstanceInfo> instances = PrintRecords(document);
    for (UCxInstanceInfo& instance : instances) {
        for (STLBodyRecord& record : instance.bodies) record.document = nullptr;
    }
    return instances;
}

}  // namespace samples
