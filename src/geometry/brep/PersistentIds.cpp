/*
 * Collects the persistent ids of a body's faces and edges in a map and hands the map to the B-rep.
 */
#include "geometry/brep/PersistentIds.h"

#include <string>
#include <utility>

#include "host/kernel/NMxNameUtil.h"
#include "host/kernel/entity_iterator.h"

void SetBrepPersistentIds(VelkorBrep* brep) {
    if (brep == nullptr) return;

    KVX::EditableDataIdToPersistentIdMap map;
    // The map's size serves as the next data id. This works because each entity adds an entry even
    // without persistent ids: six faces take "0" to "5", and the first edge gets "6".
    const auto collect = [&map](ENTITY& entity) { CollectPersistentIds(std::to_string(map.Size()), &entity, map); };
    for (FACE& face : BRK::entity_iterator<FACE>(brep->Body())) collect(face);
    for (EDGE& edge : BRK::entity_iterator<EDGE>(brep->Body())) collect(edge);
    brep->AppendPersistentIDsToMap(map);
}

void CollectPersistentIds(KVX::UTF8String dataId, ENTITY* entity, KVX::EditableDataIdToPersistentIdMap& map) {
    if (entity == nullptr) return;

    KVX::PersistentIdSetSet sets;
    for (const auto& numbers : NMxNameUtil::GetPersistentIDs(entity)) {
        KVX::PersistentIdSet set;
        for (const int number : numbers) set.Add(number);
        sets.Add(std::move(set));
    }
    map.Add(std::move(dataId), std::move(sets));
}
