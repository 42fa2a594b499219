#pragma once

#include <cstddef>
#include <vector>

#include "host/scene/SMxSceneSlicingAttr.h"
#include "structure/views/VelkorCamera.h"

/// The camera of a design view that cuts the model open. A slicing mode that it does not know gives no planes.
class VelkorSectionCamera final : public CameraObject<KVX::ISectionCamera> {
public:
    VelkorSectionCamera(KVX::UTF8String id, KVX::UTF16String label, const DesignViewCamera& camera,
                        const SMxSceneSlicingAttr& section);

    std::size_t SectionPlaneCount() const override { return planes_.size(); }
    KVX::Plane SectionPlane(std::size_t index) const override {
        return index < planes_.size() ? planes_[index] : KVX::Plane();
    }

private:
    std::vector<KVX::Plane> planes_;
};
