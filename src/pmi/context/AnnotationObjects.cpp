#include "pmi/context/AnnotationObjects.h"

#include "pmi/graphics/VelkorGraphicAnnotation.h"

std::unique_ptr<VelkorGraphicAnnotation> MakeAnnotationObject(RSeRef<UCx3DAnnotationNode> node,
                                                              VelkorPMIContext& context) {
    return std::make_unique<VelkorGraphicAnnotation>(node, context);
}
