#pragma once

#include "host/annotation/RDxBrepId.h"
#include "kvx/api/IndexedMap.h"
#include "kvx/api/UTF8String.h"

class VelkorBrep;

/// The names by which one part's annotations refer to kernel entities. A name is attached to its entity when it is
/// first used, so that the consumer can find the entity in the B-rep, and it stays there beyond the run.
class EntityNames {
public:
    /// Records the B-rep's id as the name of its body, and "Face0", "Edge0", "Vertex0", ... for the body's entities.
    /// What has a recorded name keeps it. Does nothing for a B-rep without a body.
    void NameBrepEntities(const VelkorBrep& brep);

    /// The name that the entity carries; else it gets its recorded name, or without one a new GUID text.
    KVX::UTF8String EntityName(ENTITY* entity);

    /// The id of this part's B-rep of the body that the id refers to; a GUID text while the part has made none.
    KVX::UTF8String BodyNameForBrepId(RSeRef<RDxBrepId> id);

private:
    const KVX::UTF8String& RecordedName(const ENTITY* entity);

    template <typename Entity>
    void NameAll(BODY* body, const char* format);

    KVX::IndexedMap<const ENTITY*, KVX::UTF8String> names_;
};
