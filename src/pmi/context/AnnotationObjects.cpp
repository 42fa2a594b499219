/*
 * Picks the class of the object for an annotation by its type and, for a linear dimension, also by
 * how many targets it has. The node must have an annotation, since its type is read without a
 * test.
 */
#include "pmi/context/AnnotationObjects.h"

#include "pmi/context/VelkorPMIContext.h"
#include "pmi/graphics/VelkorGraphicAnnotation.h"
#include "pmi/semantic/VelkorPMIAngularLocation.h"
#include "pmi/semantic/VelkorPMIDatumId.h"
#include "pmi/semantic/VelkorPMIDimensionSize.h"
#include "pmi/semantic/VelkorPMIDimensionalLocation.h"
#include "pmi/semantic/VelkorPMIFCF.h"
#include "pmi/semantic/VelkorPMIGeneralNote.h"
#include "pmi/semantic/VelkorPMIHoleNote.h"

std::unique_ptr<VelkorGraphicAnnotation> MakeAnnotationObject(RSeRef<UCx3DAnnotationNode> node,
                                                              VelkorPMIContext& context) {
    const RSeRef<DUx3DAnnotation> annotation = node->Get3DAnnotation();
    switch (annotation->GetType()) {
        case DUx3daType::kLinearDimension:
            // One target means the size of a single thing; none, two or more make it a location.
            // The count is read here and the class is fixed by it, so the targets have to be in
            // the context before this call.
            if (context.SemanticTargets(annotation).size() == 1) {
                return std::make_unique<VelkorPMIDimensionSize>(node, context);
            }
            return std::make_unique<VelkorPMIDimensionalLocation>(node, context);
        case DUx3daType::kAngularDimension: return std::make_unique<VelkorPMIAngularLocation>(node, context);
        case DUx3daType::kDiameterDimension:
        case DUx3daType::kRadialDimension: return std::make_unique<VelkorPMIDimensionSize>(node, context);
        case DUx3daType::kFeatureControlFrame: return std::make_unique<VelkorPMIFCF>(node, context);
        case DUx3daType::kDatumIdentifier: return std::make_unique<VelkorPMIDatumId>(node, context);
        case DUx3daType::kHoleNote: return std::make_unique<VelkorPMIHoleNote>(node, context);
        case DUx3daType::kGeneralNote: return std::make_unique<VelkorPMIGeneralNote>(node, context);
        // Types without a case, such as kLabel, kWeldSymbol and kSurfaceProfile, still get an
        // object, though one of the general graphic class.
        default: return std::make_unique<VelkorGraphicAnnotation>(node, context);
    }
}
