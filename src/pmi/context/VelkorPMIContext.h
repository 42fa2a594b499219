#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "kvx/api/IdSet.h"
#include "kvx/api/IndexedMap.h"
#include "kvx/pmi/DimensioningStandardExtensionData.h"
#include "pmi/context/AnnotationCollection.h"
#include "pmi/context/AnnotationNames.h"
#include "pmi/context/AnnotationTargets.h"
#include "pmi/context/EntityNames.h"
#include "pmi/context/GraphicsFactory.h"
#include "pmi/semantic/VelkorPMISemanticRegistry.h"

class FWxSceneDoc;
class SketchCurvePaths;
class VelkorBrep;
class VelkorDesignViewSet;
class VelkorGraphicAnnotation;

/// All that is known about the annotations of one part. The part shares it with its callouts and their elements, any
/// of which may be the last to go, so it is always held by `std::shared_ptr`.
///
/// The part collects the annotations as it loads, names the entities of each B-rep that it makes, and has the
/// annotation objects built when the first callout is asked for. Lookups answer empty for an unknown annotation.
class VelkorPMIContext : public std::enable_shared_from_this<VelkorPMIContext> {
public:
    using Annotation = RSeRef<DUx3DAnnotation>;
    using Node = RSeRef<UCx3DAnnotationNode>;
    using DimensioningStandardData = PMI3DAExtensionData::DimensioningStandardExtensionData;

    /// `baseIds` start the path by which the design views know each annotation. `sketchCurves` are the curves that the
    /// part's sketches make, the only ones that its annotations can point at; with null, they point at none.
    VelkorPMIContext(FWxSceneDoc* document, std::weak_ptr<VelkorDesignViewSet> designViews, KVX::IdSet baseIds,
                     std::shared_ptr<const SketchCurvePaths> sketchCurves);
    VelkorPMIContext(const VelkorPMIContext&) = delete;
    VelkorPMIContext& operator=(const VelkorPMIContext&) = delete;
    ~VelkorPMIContext();

    // For the part.

    /// Reads the document, and answers the number of callouts.
    std::size_t CollectAnnotations();
    std::size_t QueueLength() const { return collection_.Queue().size(); }

    /// Targets that are found from now on name the B-rep and its entities instead of GUID texts.
    void NameBrepEntities(const VelkorBrep& brep) { entityNames_.NameBrepEntities(brep); }

    /// The first call gives the annotations their ids below `ownerId`, their targets, objects and semantic PMI.
    void EnsureAnnotationsBuilt(const KVX::UTF8String& ownerId);

    /// The object of a callout; null at or beyond the number that have been built.
    VelkorGraphicAnnotation* AnnotationObjectAt(std::size_t index) const;

    /// Null for a part without callouts, and for a document without a standard.
    const DimensioningStandardData* DimensioningStandard() const { return standard_ ? &*standard_ : nullptr; }

    // For the annotation objects. The collaborators state the contracts of what is handed on to them.

    FWxSceneDoc* Document() const { return document_; }
    const KVX::IdSet& BaseIdSet() const { return baseIds_; }
    VelkorPMISemanticRegistry& Registry() { return registry_; }

    /// Null once the part is gone.
    std::shared_ptr<VelkorDesignViewSet> DesignViews() const { return designViews_.lock(); }

    /// Every visible annotation has one, also those without a callout.
    KVX::UTF8String AnnotationId(Annotation annotation) const;

    /// Null for an annotation without a callout.
    VelkorGraphicAnnotation* AnnotationObjectOf(Annotation annotation) const;

    /// The same, with the object's semantic PMI converted first.
    VelkorGraphicAnnotation* FindAnnotationObject(Annotation annotation);

    /// The aspect that stands for the part as a whole.
    const PMI3DAExtensionData::ShapeAspect& DefaultShapeAspect();

    Node NodeForAnnotation(Annotation annotation) const { return collection_.NodeForAnnotation(annotation); }
    std::span<const Node> GroupMembers(Node textNode) const { return collection_.GroupMembers(textNode); }
    Annotation FindAbsorbedDimension(Annotation of) const { return collection_.FindAbsorbedDimension(of); }
    std::span<const Annotation> AbsorbedDimensions(Annotation of) const { return collection_.AbsorbedDimensions(of); }
    Annotation FindAnchorAnnotation(Annotation of) const { return collection_.FindAnchorAnnotation(of); }
    KVX::UnitTypeEnum DimensionLengthUnit() const { return collection_.DimensionLengthUnit(); }

    /// Hidden annotations are drawn nowhere, also not in the callout of another.
    bool IsShown(Node node) const { return IsAnnotationNodeVisible(document_, node); }

    std::span<const KVX::UTF8String> SemanticTargets(Annotation of) const { return targets_.SemanticTargets(of); }
    bool FindIdByName(const std::wstring& name, KVX::UTF8String& id) const { return targets_.FindIdByName(name, id); }

    // For the callouts and their elements.

    KVX::UTF8String ElementId(const KVX::UTF8String& id) { return graphics_.ElementId(id); }

    /// Whose id starts those of the curves and meshes that are made next.
    void SetCurrentOwnerId(KVX::UTF8String id) { currentOwnerId_ = std::move(id); }
    KVX::ICurve& CreateCurve(std::unique_ptr<KVX::ICurveData> data);
    KVX::IPolygonMesh& CreatePolygonMesh(std::uint32_t vertexCount, std::uint32_t triangleCount,
                                         std::vector<double> coordinates, std::vector<std::uint32_t> indices);

    /// Whose id starts that of the work plane that is made next.
    void SetPlaneOwnerId(KVX::UTF8String id) { planeOwnerId_ = std::move(id); }
    bool AnnotationPlaneId(Node node, KVX::UTF8String& id, const OxGeMatrix3d& netTransform);

private:
    void AddDimensioningStandard(DimensioningStandardData::StandardTypeEnum standard);
    void BuildAnnotations(const KVX::UTF8String& ownerId);
    void RegisterAnnotation(Annotation annotation, const KVX::UTF8String& ownerId);
    void CreateAnnotationObject(Node node);

    FWxSceneDoc* document_;
    std::weak_ptr<VelkorDesignViewSet> designViews_;
    KVX::IdSet baseIds_;
    std::shared_ptr<const SketchCurvePaths> sketchCurves_;
    KVX::UTF8String currentOwnerId_;
    KVX::UTF8String planeOwnerId_;

    AnnotationCollection collection_;
    AnnotationNames annotationNames_;
    EntityNames entityNames_;
    AnnotationTargets targets_;
    GraphicsFactory graphics_;
    VelkorPMISemanticRegistry registry_;
    std::optional<DimensioningStandardData> standard_;

    bool built_ = false;
    KVX::IndexedMap<Annotation, KVX::UTF8String> annotationIds_;
    std::vector<std::unique_ptr<VelkorGraphicAnnotation>> objects_;  // In the order of the queue.
    KVX::IndexedMap<Annotation, VelkorGraphicAnnotation*> objectsByAnnotation_;
};
