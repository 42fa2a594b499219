#pragma once

#include <cstddef>
#include <vector>

#include "host/document/FWxDesignView.h"
#include "kvx/api/IView.h"
#include "kvx/api/IdSetSet.h"
#include "producer/core/NamedObject.h"

/// One design view of a part. It gains its members as the objects that it changes are made.
class VelkorView final : public NamedObject<KVX::IView> {
public:
    /// `isActive`: the user had this view active before the export.
    VelkorView(RSeRef<FWxDesignView> designView, const KVX::UTF8String& parentId, bool isActive);

    /// Makes and registers the view's camera. False when the design view has none.
    bool CreateCamera();

    /// A path that is a member already takes the new visibility, and gets `styles` after those it has.
    void AddMember(KVX::IdSet path, bool visible, KVX::IdSet styles);

    bool IsActive() const override { return active_; }
    std::size_t MemberCount() const override { return memberPaths_.Size(); }
    KVX::IdSet Member(std::size_t index) const override;
    bool IsMemberVisible(std::size_t index) const override;
    KVX::Matrix3d MemberTransform(std::size_t /*index*/) const override { return {}; }
    KVX::IdSet MemberStyles(std::size_t index) const override;
    KVX::IdSet Cameras() const override { return cameraIds_; }
    ViewTypeEnum ViewType() const override { return ViewTypeEnum::kModel; }

private:
    struct Look {
        bool visible;
        KVX::IdSet styles;
    };

    RSeRef<FWxDesignView> designView_;
    KVX::IdSet cameraIds_;
    KVX::IdSetSet memberPaths_;
    std::vector<Look> memberLooks_;  ///< One for each path.
    bool active_;
};
