#pragma once

#include <vector>

#include "pmi/semantic/FCFToleranceConverter.h"
#include "pmi/semantic/VelkorPMIAnnotation.h"

/// A feature control frame. It gives one geometric tolerance per row, and is labelled by their characteristic when
/// they share one.
class VelkorPMIFCF final : public VelkorPMIAnnotation {
public:
    VelkorPMIFCF(RSeRef<UCx3DAnnotationNode> node, VelkorPMIContext& context)
        : VelkorPMIAnnotation(node, context), converter_(node, context, *this) {}

    /// The tolerances.
    std::vector<KVX::UTF8String> CollectSemanticObjects() const override { return converter_.Tolerances(); }

    const PMI3DAExtensionData::ShapeAspect* TolerancedShapeAspect() const { return converter_.TolerancedShapeAspect(); }

private:
    bool CreateSemanticPMI() override { return converter_.Convert(); }
    std::vector<RSeRef<DUx3DAnnotation>> Prerequisites() const override {
        return FCFToleranceConverter::Prerequisites(Node(), Context());
    }

    FCFToleranceConverter converter_;
};
