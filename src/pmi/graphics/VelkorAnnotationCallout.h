#pragma once

#include <cstddef>
#include <memory>

#include "kvx/api/IAnnotationCallout.h"

class VelkorGraphicAnnotation;

/// Presents one annotation object. It keeps the object's context alive, so it works on after its part is disposed.
class VelkorAnnotationCallout final : public KVX::IAnnotationCallout {
public:
    explicit VelkorAnnotationCallout(const VelkorGraphicAnnotation& annotation);

    KVX::UTF8String Id() const override;
    KVX::UTF16String Label() const override;
    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) override;

    std::size_t ElementCount() const override;

    /// Every call makes a new element under the same id, whose curves and meshes have new ids.
    KVX::AnnotationCalloutChildId ElementAt(std::size_t index) override;

    bool AnnotationPlaneId(KVX::UTF8String& id) override;

    /// Hidden annotations have no callout.
    bool IsVisible() const override { return true; }

private:
    std::shared_ptr<const VelkorGraphicAnnotation> annotation_;  // Shares the ownership of the context.
};
