#pragma once

#include <memory>
#include <utility>

#include "geometry/sketch/VelkorSketchExporter.h"
#include "geometry/style/OwnerStyles.h"
#include "kvx/api/IComponent.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/DocumentIds.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "producer/core/NamedObject.h"
#include "producer/core/Units.h"
#include "producer/file/VelkorFileProperties.h"
#include "structure/part/ComponentData.h"
#include "structure/part/ComponentDocument.h"

/// What parts and assemblies answer alike. Constructing one enters it in the run: under its name, with its length unit
/// and with its document's material assets.
template <typename Interface>
class VelkorComponent : public NamedObject<Interface> {
public:
    KVX::IsValueSpecifiedEnum VersionPersistentId(KVX::UTF8String& id) const override {
        return KVX::SpecifiedIf(GetDocumentFileGuid(document_, id));
    }

    /// Null unless properties are exported and the document has some.
    const KVX::FileProperties* FileProperties() override {
        if (!fileProperties_ && CurrentOptions().ExportFileProperties()) {
            fileProperties_ = VelkorFileProperties::Create(document_);
        }
        return fileProperties_.get();
    }

    /// Answers the design views and the viewer's attribute values, both read anew. The host measures the document's own
    /// bodies, so a component that holds others gives no area or volume.
    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) override {
        if (typeId == kDVExtensionDataTypeId) return KVX::Specify(content, DesignViewData(document_, this->Id()));
        if (typeId == kAttributeValueExtensionDataTypeId) {
            return KVX::Specify(content, AttributeValueData(document_, displayLengthUnit_, holdsDocumentBodies_));
        }
        return KVX::kNotSpecified;
    }

    KVX::IdSet StyleSet() const override { return styles_->styleIds; }
    KVX::IdSet TextureSet() const override { return styles_->textureIds; }

    KVX::IsValueSpecifiedEnum AngleUnit(KVX::UnitTypeEnum& unit) const override {
        return KVX::Specify(unit, kModelAngleUnit);
    }
    KVX::IsValueSpecifiedEnum LengthUnit(KVX::UnitTypeEnum& unit) const override {
        return KVX::Specify(unit, kModelLengthUnit);
    }
    KVX::IsValueSpecifiedEnum DisplayAngleUnit(KVX::UnitTypeEnum& unit) const override {
        return KVX::SpecifyUnit(unit, DocumentAngleUnit(document_));
    }
    KVX::IsValueSpecifiedEnum DisplayLengthUnit(KVX::UnitTypeEnum& unit) const override {
        return KVX::SpecifyUnit(unit, displayLengthUnit_);
    }

protected:
    /// `name` is the path under which the walk knows the component: the document's own, or a unique variant of it.
    /// `holdsDocumentBodies` is false for a definition made for an occurrence whose bodies are overridden.
    VelkorComponent(FWxSceneDoc* document, const KVX::UTF16String& name, bool holdsDocumentBodies)
        : NamedObject<Interface>(EnsureId(document, name), MakeComponentLabel(name)),
          document_(document),
          name_(name),
          displayLengthUnit_(DocumentLengthUnit(document)),
          holdsDocumentBodies_(holdsDocumentBodies) {
        GetGeometryRevisionId(document, geometryRevisionId_);
        AnnounceComponentDocument(document, displayLengthUnit_);
    }

    /// Finds the document's sketches, which `sketchExporter_` makes from then on, recording the paths of their curves
    /// in `curvePaths` unless it is null.
    void CollectSketches(TUxViewTypeEnum viewType, std::shared_ptr<SketchCurvePaths> curvePaths) {
        const std::shared_ptr<KVX::IdSet> styleSink(styles_, &styles_->styleIds);
        sketchExporter_ =
            std::make_shared<VelkorSketchExporter>(document_, KVX::IdSet(), styleSink, std::move(curvePaths), viewType);
        sketchExporter_->Export();
    }

    /// Sketches add to the style set only when they are asked for their curves; a change key cannot wait for that.
    void CreateSketchStyles() {
        if (sketchExporter_) sketchExporter_->CreateStyles();
    }

    FWxSceneDoc* const document_;
    const KVX::UTF16String name_;
    const KVX::UnitTypeEnum displayLengthUnit_;
    const bool holdsDocumentBodies_;

    /// Empty when the host gives none.
    KVX::UTF8String geometryRevisionId_;

    /// Shared with the component's sketches, which make their styles late and may outlive it.
    const std::shared_ptr<OwnerStyles> styles_ = std::make_shared<OwnerStyles>();

    /// Null until the sketches are collected.
    std::shared_ptr<VelkorSketchExporter> sketchExporter_;

private:
    std::unique_ptr<VelkorFileProperties> fileProperties_;
};
