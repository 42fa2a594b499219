#include "pmi/context/EntityNames.h"

#include <cstdint>

#include "geometry/brep/VelkorBrep.h"
#include "host/kernel/entity_iterator.h"
#include "host/store/UTxGUID.h"
#include "kvx/api/StringUtil.h"
#include "kvx/brep/BRKUtil.h"
#include "producer/core/Lookup.h"

void EntityNames::NameBrepEntities(const VelkorBrep& brep) {
    BODY* body = brep.Body();
    if (body == nullptr) return;
    names_.try_emplace(body, brep.Id());
    NameAll<FACE>(body, "Face%lu");
    NameAll<EDGE>(body, "Edge%lu");
    NameAll<VERTEX>(body, "Vertex%lu");
}

KVX::UTF8String EntityNames::EntityName(ENTITY* entity) const {
    KVX::UTF8String scope;
    KVX::UTF8String name;
    KVX::BRKUtil::EntityDxid(entity, scope, name);
    if (!name.IsEmpty()) return name;

    if (!Lookup(names_, entity, name)) name = KVX::UTF8String(UTxGUID(UTxGUID::kCreate).GetName());
    KVX::BRKUtil::AttachDxidToBRKEntity(entity, name, /*scope=*/{});
    return name;
}

KVX::UTF8String EntityNames::BodyNameForBrepId(RSeRef<RDxBrepId> id) const {
    BODY* body = id->GetBody()->GetBody();
    // Several parts may deliver one body, and it carries only the id of the B-rep that was made last.
    const KVX::UTF8String* ownBrepId = Lookup(names_, body);
    return ownBrepId != nullptr ? *ownBrepId : EntityName(body);
}

template <typename Entity>
void EntityNames::NameAll(BODY* body, const char* format) {
    std::uint64_t position = 0;
    for (const Entity& entity : BRK::entity_iterator<Entity>(body)) {
        names_.try_emplace(&entity, KVX::StringUtil::FromUnsignedlong(position++, format));
    }
}
