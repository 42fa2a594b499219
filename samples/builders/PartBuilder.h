#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "builders/BodyBuilder.h"
#include "builders/DocumentBuilder.h"
#include "builders/Shapes.h"
#include "host/document/PMxPartDoc.h"

namespace samples {

/// Authors the bodies of a part. Lengths are centimetres.
class PartBuilder : public DocumentBuilder {
public:
    explicit PartBuilder(PMxPartDoc& document) : DocumentBuilder(document) {}

    PMxPartDoc& Document() const { return static_cast<PMxPartDoc&>(DocumentBuilder::Document()); }

    /// A solid named "Solid1", "Solid2", ... by its place among the part's bodies.
    PartBuilder& AddBox(const OxGeVector3d& size, const OxGePoint3d& corner = {});

    /// The appearance of the bodies that have none of their own.
    PartBuilder& Colour(RSeRef<FWxRenderingStyle> style);

    BodyBuilder AddSolid(std::wstring name, std::unique_ptr<BODY> shape);

    /// A surface that no feature made.
    BodyBuilder AddSurface(std::wstring name, std::unique_ptr<BODY> shape);

    /// A surface, and the feature that gives it.
    BodyBuilder AddSurfaceFeature(std::wstring featureName, std::wstring name, std::unique_ptr<BODY> shape);

    /// In the order of adding.
    BodyBuilder Body(std::size_t index) const { return bodies_.at(index); }

private:
    BodyBuilder AddBody(std::wstring name, RDxBody::EKind kind, std::unique_ptr<BODY> shape);

    std::vector<BodyBuilder> bodies_;
};

}  // namespace samples
