#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/document/FBxViewOrientation.h"
#include "host/store/RSePropertyMgr.h"
#include "kvx/api/FileProperties.h"

class FBxPropertyManager;
class FWxSceneDoc;

/// A document's properties. Every query reads the host anew; a property that the document lacks is not specified.
class VelkorFileProperties final : public KVX::FileProperties {
public:
    /// Null without a document, and for one that has no properties.
    static std::unique_ptr<VelkorFileProperties> Create(const FWxSceneDoc* document);

    VelkorFileProperties(const FBxPropertyManager& manager, const FBxViewOrientation& orientation)
        : manager_(&manager), orientation_(orientation) {}

    /// Specified even when the document has no title; `text` then stays as it is.
    KVX::IsValueSpecifiedEnum Title(KVX::UTF16String& text) const override;
    KVX::IsValueSpecifiedEnum Author(KVX::UTF16String& text) const override;
    KVX::IsValueSpecifiedEnum Company(KVX::UTF16String& text) const override;
    KVX::IsValueSpecifiedEnum DesignTrackingText29(KVX::UTF16String& text) const override;
    KVX::IsValueSpecifiedEnum AuthoringApplication(KVX::UTF16String& text) const override;
    KVX::IsValueSpecifiedEnum DesignTrackingText5(KVX::UTF16String& text) const override;
    KVX::IsValueSpecifiedEnum RevisionNumber(KVX::UTF16String& text) const override;
    KVX::IsValueSpecifiedEnum CreationTime(KVX::Time& time) const override;
    KVX::IsValueSpecifiedEnum DesignTrackingText43(KVX::UTF16String& text) const override;

    /// The user's own properties, which under `IncludeAllProperties` follow those of the four standard sets.
    std::size_t CustomPropertyCount() const override;
    KVX::IsValueSpecifiedEnum CustomPropertyAt(std::size_t index, KVX::CustomProperty& property) const override;

    KVX::IsValueSpecifiedEnum ViewData(KVX::ViewData& data) const override;

private:
    KVX::IsValueSpecifiedEnum ReadText(const FMTID& format, std::uint32_t id, KVX::UTF16String& text) const;

    const FBxPropertyManager* manager_;
    FBxViewOrientation orientation_;
};
