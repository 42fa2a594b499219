#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builders/Host.h"
#include "builders/SemanticAnnotations.h"
#include "kvx/api/IAnnotationCallout.h"
#include "support/Graph.h"
#include "support/SemanticModel.h"

/// What a consumer has read from the callouts of one part.
struct Semantics : SemanticModel {
    explicit Semantics(const Graph& graph);

    std::vector<std::string> labels;
};

/// The value in few characters, for comparing: no quotes, numbers to nine digits, and each measure as its number, unit
/// and format, such as `25 millimetre x.2`.
std::string Brief(const KVX::Json& value);

/// The same for one member; empty when the object does not have it.
std::string Brief(const KVX::Json& object, const std::string& member);

/// A part to annotate: a box of 4 by 3 by 2 centimetres, in a document that follows no standard yet.
class SemanticFixture : public testing::Test {
protected:
    RSeRef<RDxNode> Face(std::size_t index) const { return samples::FaceOf(box, index); }

    Semantics Read() const { return Semantics(Produce(part, {.filter = {.pmiAndViews = true}})); }

    samples::Host host;
    samples::PartBuilder& part = host.NewPart(LR"(C:\work\Block.vkp)").AddBox({4, 3, 2});
    samples::BodyBuilder box = part.Body(0);
};
