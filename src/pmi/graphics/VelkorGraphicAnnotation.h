#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/annotation/UCx3DAnnotationNode.h"
#include "kvx/api/ChildId.h"
#include "kvx/api/ExtensionDataContent.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/IsValueSpecifiedEnum.h"
#include "pmi/graphics/CalloutElementRecord.h"

class VelkorPMIContext;

enum class SemanticPMIState : std::int32_t {
    kNotConverted = 0,  ///< Also after a conversion that failed.
    kConverting = 1,
    kConverted = 2,
};

/// What a callout presents: one annotation's id, label, graphics and plane. The classes derived from it add the
/// annotation's meaning. It belongs to its context.
class VelkorGraphicAnnotation {
public:
    /// Reports the annotation to the part's design views, and sorts its graphics into elements.
    VelkorGraphicAnnotation(RSeRef<UCx3DAnnotationNode> node, VelkorPMIContext& context);
    VelkorGraphicAnnotation(const VelkorGraphicAnnotation&) = delete;
    VelkorGraphicAnnotation& operator=(const VelkorGraphicAnnotation&) = delete;
    virtual ~VelkorGraphicAnnotation() = default;

    /// Answers the semantic record, when the annotation owns semantic objects.
    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) const;

    virtual SemanticPMIState EnsureSemanticPMI() { return SemanticPMIState::kNotConverted; }

    const KVX::UTF8String& Id() const { return id_; }

    /// The name of the annotation's kind, until it is replaced.
    const KVX::UTF16String& Label() const { return label_; }
    void SetLabel(KVX::UTF16String label) { label_ = std::move(label); }

    RSeRef<UCx3DAnnotationNode> Node() const { return node_; }
    VelkorPMIContext& Context() const { return *context_; }

    /// Per display list, first its texts, one element each, then one element per line style.
    std::size_t ElementCount() const { return records_.size(); }

    /// Registers a new element at every call. Throws `std::out_of_range` at or beyond the count.
    KVX::AnnotationCalloutChildId CalloutElementAt(std::size_t index) const;

    /// False for an annotation that lies in no plane.
    bool AnnotationPlaneId(KVX::UTF8String& id) const;

private:
    using DrawnNodes = std::unordered_set<RSeRef<UCx3DAnnotationNode>>;

    /// Elements drawn from the list of another annotation than that of the callout.
    struct OtherLines {
        std::size_t first;
        std::size_t end;
        /// The node of that annotation, whose word in a design view, and that of the nodes around it, reaches them.
        RSeRef<SMxSceneNode> node;
    };

    KVX::IdSet IdPath() const;
    /// The node by which the design views know the callout.
    RSeRef<SMxSceneNode> OwnNode() const;
    void ReportToDesignViews() const;
    void ReportOtherLinesToDesignViews() const;
    void CollectGraphics();
    RSeRef<SMxDisplayList> ClippedDisplayList(RSeRef<SMxDisplayList> list);
    void AddElementsOfAbsorbedDimensions(RSeRef<UCx3DAnnotationNode> absorbing, DrawnNodes& drawn);
    void AddElementsOfMembers(RSeRef<UCx3DAnnotationNode> text, DrawnNodes& drawn);
    void AddElementsOf(RSeRef<SMxDisplayList> list, const std::unordered_set<RSeRef<SMxDisplayList>>& omitted = {},
                       RSeRef<SMxSceneNode> standsFor = {});
    void AddItemToCalloutElement(const DrawnItem& drawn, std::vector<CalloutElementRecord>& listRecords);

    RSeRef<UCx3DAnnotationNode> node_;
    VelkorPMIContext* context_;
    KVX::UTF8String id_;
    KVX::UTF16String label_;
    std::vector<std::unique_ptr<SMxDisplayList>> clippedLists_;  // They own some of the records' items.
    std::vector<CalloutElementRecord> records_;
    std::vector<OtherLines> otherLines_;
};
