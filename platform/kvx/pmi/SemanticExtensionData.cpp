/*
 * Keeps the semantic objects of a record in adding order, with a parallel id list that turns an id
 * into a position in the object vector. Adding and deleting must change both in step, or a lookup
 * would answer the wrong object.
 */
#include "kvx/pmi/SemanticExtensionData.h"

#include <cstddef>
#include <utility>

#include "kvx/api/Exceptions.h"

namespace PMI3DAExtensionData {

// The id is read only here, so it has to be set beforehand; a later SetId would not reach
// objectIds_.
void SemanticExtensionData::AddObject(std::unique_ptr<PMIBase> object) {
    if (!objectIds_.AddWithUniquenessCheck(object->Id())) {
        throw KVX::GeneralException("The record holds " + object->Id().Str() + " already.");
    }
    objects_.push_back(std::move(object));
}

const PMIBase* SemanticExtensionData::QueryObject(const KVX::UTF8String& id) const {
    const auto position = objectIds_.Query(id);
    return position ? objects_[*position].get() : nullptr;
}

void SemanticExtensionData::DeleteObject(const KVX::UTF8String& id) {
    const auto position = objectIds_.Query(id);
    if (!position) return;
    // The id may be the object's own, so the object goes last.
    objectIds_.Delete(id);
    // The position was looked up before the id went, since the list could no longer supply it now.
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(*position));
}

void SemanticExtensionData::Write(KVX::Json& json) const {
    json.Set("shapeAspectIds", shapeAspectIds_);
    json.Set("dimensionalLocationIds", dimensionalLocationIds_);
    json.Set("dimensionalSizeIds", dimensionalSizeIds_);
    json.Set("geometricToleranceIds", geometricToleranceIds_);
    json.Set("generalNoteIds", generalNoteIds_);
    json.Set("simpleNoteIds", simpleNoteIds_);
    json.Set("objects", objects_);
}

}  // namespace PMI3DAExtensionData
