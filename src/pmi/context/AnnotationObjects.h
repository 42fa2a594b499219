#pragma once

#include <memory>

#include "host/annotation/UCx3DAnnotationNode.h"

class VelkorGraphicAnnotation;
class VelkorPMIContext;

/// An object of the class that the type of the node's annotation calls for. The annotation has its id and its targets.
std::unique_ptr<VelkorGraphicAnnotation> MakeAnnotationObject(RSeRef<UCx3DAnnotationNode> node,
                                                              VelkorPMIContext& context);
