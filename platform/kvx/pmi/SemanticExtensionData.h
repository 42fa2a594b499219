#pragma once

#include <memory>
#include <vector>

#include "kvx/api/IdSet.h"
#include "kvx/pmi/BaseExtensionData.h"
#include "kvx/pmi/PMIBase.h"

namespace PMI3DAExtensionData {

/// The semantic objects that one annotation owns, and their ids listed by kind. Its content holds the lists that are
/// not empty, and "objects", in the order of their adding.
class SemanticExtensionData : public BaseExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "5E82C9B1-46AF-4D37-B0C5-7F14D8A3E629";

    SemanticExtensionData() : BaseExtensionData(kExtensionDataTypeId) {}

    /// Throws `KVX::GeneralException` when the record holds an object of that id.
    void AddObject(std::unique_ptr<PMIBase> object);

    /// Null when the record has no such object.
    const PMIBase* QueryObject(const KVX::UTF8String& id) const;

    /// Frees the object, if there is one. The id lists stay as they are.
    void DeleteObject(const KVX::UTF8String& id);

    PMIIdSet& ShapeAspectIds() { return shapeAspectIds_; }
    PMIIdSet& DimensionalLocationIds() { return dimensionalLocationIds_; }
    PMIIdSet& DimensionalSizeIds() { return dimensionalSizeIds_; }
    PMIIdSet& GeometricToleranceIds() { return geometricToleranceIds_; }
    PMIIdSet& GeneralNoteIds() { return generalNoteIds_; }
    PMIIdSet& SimpleNoteIds() { return simpleNoteIds_; }

private:
    void Write(KVX::Json& json) const override;

    std::vector<std::unique_ptr<PMIBase>> objects_;
    KVX::IdSet objectIds_;  // Parallel to `objects_`.
    PMIIdSet shapeAspectIds_;
    PMIIdSet dimensionalLocationIds_;
    PMIIdSet dimensionalSizeIds_;
    PMIIdSet geometricToleranceIds_;
    PMIIdSet generalNoteIds_;
    PMIIdSet simpleNoteIds_;
};

}  // namespace PMI3DAExtensionData
