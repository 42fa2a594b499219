/*
 * Copies the camera of a document's view into the record that the viewer reads. The camera is
 * reached through the host's client and graphics contexts, and if any step on the way is missing
 * there is no record at all, rather than a partly filled one.
 */
#include "producer/file/ViewerCamera.h"

#include <cmath>

#include "host/document/FWxSceneDoc.h"
#include "host/scene/SMxSVxClientContext.h"
#include "kvx/extension_data/KRZCameraExtensionData.h"
#include "producer/core/Units.h"

namespace {

using Record = KRZConsumerExtensionData::KRZCameraExtensionData;

// Accepts points and vectors alike, needing only x, y and z. The record stores floats, so double
// coordinates lose precision here.
Record::Float3 Narrow(const auto& xyz) {
    return {static_cast<float>(xyz.x), static_cast<float>(xyz.y), static_cast<float>(xyz.z)};
}

const GRxWorldCamera* FindCamera(const FWxSceneDoc& document) {
    const SMxSVxClientContext* client = SMxSVxClientContext::Get();
    const SMxGraphicsContext* graphics = client != nullptr ? client->GetGraphicsContext(&document) : nullptr;
    return graphics != nullptr ? graphics->GetCamera() : nullptr;
}

void SetProjection(const GRxWorldCamera& camera, Record& record) {
    if (camera.projection == GRxWorldCamera::Projection::kPerspective) {
        record.SetProjectionType(Record::ProjectionTypeEnum::kPerspective);
        // The full vertical angle in radians: a field height of 2 seen from a distance of 1 gives
        // 2 * atan(1), about 1.571.
        record.SetFOV(static_cast<float>(2 * std::atan(camera.fieldHeight / 2 / camera.Distance())));
    } else {
        record.SetProjectionType(Record::ProjectionTypeEnum::kOrthographic);
        record.SetOrthoHeight(static_cast<float>(camera.fieldHeight));
    }
}

}  // namespace

std::optional<KVX::ExtensionDataContent> ReadViewerCamera(const FWxSceneDoc* document) {
    const GRxWorldCamera* camera = document != nullptr && document->HasView() ? FindCamera(*document) : nullptr;
    if (camera == nullptr) return std::nullopt;

    Record record;
    // The positions below are not converted, so this unit must be the one that the host's
    // coordinates use.
    record.SetCameraUnit(kModelLengthUnit);
    record.SetWorldUpVector(Narrow(document->GetViewOrientation().GetViewCubeUpVector()));
    // Keeps the host's sign, unlike VelkorFileProperties::ViewData, which negates this vector.
    record.SetWorldFrontVector(Narrow(document->GetViewOrientation().GetViewCubeFrontVector()));
    record.SetCameraUpVector(Narrow(camera->up));
    record.SetCameraPosition(Narrow(camera->eye));
    record.SetTargetPosition(Narrow(camera->target));
    record.SetAspectRatio(static_cast<float>(camera->AspectRatio()));
    SetProjection(*camera, record);
    return record.AsExtensionDataContent();
}
