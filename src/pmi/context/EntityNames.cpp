#include "pmi/context/EntityNames.h"

#include <cstdint>

#include "geometry/brep/VelkorBrep.h"
#include "host/kernel/entity_iterator.h"
#include "host/store/UTxGUID.h"
#include "kvx/api/StringUtil.h"
#include "kvx/brep/BRKUtil.h"

void EntityNames::NameBrepEntities(const VelkorBrep& brep) {
    BODY* body = brep.Body();
    if (body == nullptr) return;
    names_.FindOrAdd(body, brep.Id());
    NameAll<FACE>(body, "Face%lu");
    NameAll<EDGE>(body, "Edge%lu");
    NameAll<VERTEX>(body, "Vertex%lu");
}

KVX::UTF8String EntityNames::EntityName(ENTITY* entity) {
    KVX::UTF8String scope;
    KVX::UTF8String name;
    KVX::BRKUtil::EntityDxid(entity, scope, name);
    if (name.IsEmpty()) {
        name = RecordedName(entity);
        KVX::BRKUtil::AttachDxidToBRKEntity(entity, name, /*scope=*/{});
    }
    return name;
}

KVX::UTF8String EntityNames::BodyNameForBrepId(RSeRef<RDxBrepId> id) {
    BODY* body = id->GetBody()->GetBody();
    // The body gets a name like any other entity. But one that it carried already may be the id of a B-rep of another
    // part or of an earlier run, so only the record counts.
    EntityName(body);
    return RecordedName(body);
}

const KVX::UTF8String& EntityNames::RecordedName(const ENTITY* entity) {
    const auto [name, isNew] = names_.FindOrAdd(entity);
    if (isNew) name = KVX::UTF8String(UTxGUID(UTxGUID::kCreate).GetName());
    return name;
}

template <typename Entity>
void EntityNames::NameAll(BODY* body, const char* format) {
    std::uint64_t position = 0;
    for (const Entity& entity : BRK::entity_iterator<Entity>(body)) {
        names_.FindOrAdd(&entity, KVX::StringUtil::FromUnsignedlong(position++, format));
    }
}
