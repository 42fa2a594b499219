/*
 * Holds what an export tells of one design view: its camera and the objects it changes. The
 * constructor claims the view's id from that of its parent, CreateCamera reads the host's camera
 * and section to register one of two camera kinds, and AddMember gathers paths with their looks.
 * Paths and looks lie in two containers that share an index, so they have to grow together.
 */
#include "structure/views/VelkorView.h"

#include <memory>
#include <optional>
#include <utility>

#include "export_kit/TUxDesignViewUtils.h"
#include "producer/core/CurrentRun.h"
#include "structure/views/VelkorCamera.h"
#include "structure/views/VelkorSectionCamera.h"

namespace {

std::optional<DesignViewCamera> CameraOf(RSeRef<FWxDesignView> view) {
    DesignViewCamera camera;
    double perspectiveAngle = 0;
    const bool found =
        TUxDesignViewUtils::GetDesignViewCamera(view, camera.target, camera.eye, perspectiveAngle, camera.width,
                                                camera.height, camera.nearDistance, camera.farDistance, camera.up);
    return found ? std::optional(camera) : std::nullopt;
}

std::optional<SMxSceneSlicingAttr> SectionOf(RSeRef<FWxDesignView> view) {
    SMxSceneSlicingAttr section;
    const bool found =
        TUxDesignViewUtils::GetDesignViewSectionCamera(view, section.plane1, section.plane2, section.mode);
    // A section of mode kWhole counts as none, so the view gets a plain camera.
    return found && section.mode != SMxSceneSlicingAttr::ESlicingMode::kWhole ? std::optional(section) : std::nullopt;
}

}  // namespace

VelkorView::VelkorView(RSeRef<FWxDesignView> designView, const KVX::UTF8String& parentId, bool isActive)
    : NamedObject(ClaimUniqueId(parentId + "\\" + KVX::UTF8String(designView->GetName())),
                  KVX::UTF16String(designView->GetName())),
      designView_(designView),
      active_(isActive) {}

bool VelkorView::CreateCamera() {
    const auto camera = CameraOf(designView_);
    // Leaving here claims no id and adds nothing to the camera ids.
    if (!camera) return false;
    const KVX::UTF8String cameraId = ClaimUniqueId(Id() + "\\Camera");
    if (const auto section = SectionOf(designView_)) {
        Register(std::make_unique<VelkorSectionCamera>(cameraId, Label(), *camera, *section));
    } else {
        Register(std::make_unique<VelkorCamera>(cameraId, Label(), *camera));
    }
    cameraIds_.AddWithUniquenessCheck(cameraId);
    return true;
}

void VelkorView::AddMember(KVX::IdSet path, bool visible, KVX::IdSet styles) {
    if (const auto index = memberPaths_.Query(path)) {
        // Adding a path as visible with red and again as hidden with blue leaves one member,
        // hidden, with red and then blue.
        Look& look = memberLooks_[*index];
        look.visible = visible;
        look.styles.Append(std::move(styles));
        return;
    }
    // The query above has just shown the path to be new, so a second check would be wasted.
    memberPaths_.AddWithoutUniquenessCheck(std::move(path));
    memberLooks_.push_back({visible, std::move(styles)});
}

KVX::IdSet VelkorView::Member(std::size_t index) const {
    return index < MemberCount() ? memberPaths_.At(index) : KVX::IdSet();
}

bool VelkorView::IsMemberVisible(std::size_t index) const {
    return index < MemberCount() && memberLooks_[index].visible;
}

KVX::IdSet VelkorView::MemberStyles(std::size_t index) const {
    return index < MemberCount() ? memberLooks_[index].styles : KVX::IdSet();
}
