#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builders/AnnotationBuilder.h"
#include "builders/Host.h"
#include "kvx/api/IAnnotationCallout.h"
#include "kvx/api/IPart.h"
#include "support/CurveReading.h"
#include "support/Graph.h"

/// A part with one box, for a test to annotate.
class AnnotatedPart : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;

    static Settings WithPmi() { return {.filter = {.pmiAndViews = true}}; }

    /// An id without that of the part.
    static std::string Local(const KVX::UTF8String& id) { return id.Str().substr(id.Str().find('\\') + 1); }

    template <typename T>
    static Names LocalIds(const std::vector<T*>& objects) {
        Names ids;
        for (const T* object : objects) ids.push_back(Local(object->Id()));
        return ids;
    }

    /// Of a markup: one point or vector, and a list of them.
    static OxGePoint3d PointOf(const KVX::Json& xyz) {
        return {xyz[0].AsDouble(), xyz[1].AsDouble(), xyz[2].AsDouble()};
    }
    static std::vector<OxGePoint3d> PointsOf(const KVX::Json& list) {
        std::vector<OxGePoint3d> points;
        for (const KVX::Json& xyz : list.Items()) points.push_back(PointOf(xyz));
        return points;
    }

    template <typename SceneNode = UCx3DAnnotationNode>
    samples::AnnotationBuilder Add(DUx3daType type = DUx3daType::kNote, RSeRef<UCx3DAnnotationNode> owner = {}) {
        return samples::AddAnnotation<SceneNode>(part_, type, owner);
    }

    samples::Host host_;
    samples::PartBuilder& part_ = host_.NewPart(LR"(C:\work\Block.vkp)").AddBox({4, 3, 2});
    samples::BodyBuilder box_ = part_.Body(0);
};
