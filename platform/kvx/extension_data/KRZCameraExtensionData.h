#pragma once

#include <array>
#include <optional>

#include "kvx/api/UnitTypeEnum.h"
#include "kvx/extension_data/ExtensionData.h"

namespace KRZConsumerExtensionData {

/// The camera with which a viewer first shows a file.
class KRZCameraExtensionData : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "C183B06B-A465-454B-B3AA-E212097A4EA6";

    using Float3 = std::array<float, 3>;
    enum class ProjectionTypeEnum { kPerspective = 0, kOrthographic = 1 };

    KRZCameraExtensionData() : ExtensionData(kExtensionDataTypeId) {}

    void SetCameraUnit(KVX::UnitTypeEnum unit) { unit_ = unit; }
    void SetWorldUpVector(const Float3& up) { worldUp_ = up; }
    void SetWorldFrontVector(const Float3& front) { worldFront_ = front; }
    void SetCameraUpVector(const Float3& up) { up_ = up; }
    void SetCameraPosition(const Float3& position) { position_ = position; }
    void SetTargetPosition(const Float3& target) { target_ = target; }
    void SetAspectRatio(float ratio) { aspectRatio_ = ratio; }
    void SetProjectionType(ProjectionTypeEnum projection) { projection_ = projection; }
    /// The vertical field of view, in radians.
    void SetFOV(float angle) { fieldOfView_ = angle; }
    void SetOrthoHeight(float height) { orthoHeight_ = height; }

    KVX::Json ToJson() const override;

private:
    KVX::UnitTypeEnum unit_ = KVX::UnitTypeEnum::kNone;
    Float3 worldUp_{};
    Float3 worldFront_{};
    Float3 up_{};
    Float3 position_{};
    Float3 target_{};
    float aspectRatio_ = 1;
    ProjectionTypeEnum projection_ = ProjectionTypeEnum::kPerspective;
    std::optional<float> fieldOfView_;
    std::optional<float> orthoHeight_;
};

}  // namespace KRZConsumerExtensionData
